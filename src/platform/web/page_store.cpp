/*
 * Loads and saves a store's values as text held by the page's `wumbleSaves`. Loading copies the
 * text into C++ memory and has readRecord judge it: a whole record is used as it is, a partly
 * readable one is used and also set aside, and an unreadable one is set aside while the store
 * starts empty.
 */
#include "platform/web/page_store.h"

#include <emscripten.h>

#include <iostream>
#include <optional>

#include "platform/services/record_text.h"

namespace wumble::web {
namespace {

// The page's `wumbleSaves` (page/saves.js) holds the records that it read before the game started.
// clang-format off
EM_JS(int, savedLength, (const char* name), {
    const text = wumbleSaves.read(UTF8ToString(name));
    return text === null ? -1 : lengthBytesUTF8(text);
});

EM_JS(void, copySaved, (const char* name, char* out, int size), {
    stringToUTF8(wumbleSaves.read(UTF8ToString(name)), out, size);
});

EM_JS(void, setAsideOnPage, (const char* name), {
    wumbleSaves.setAside(UTF8ToString(name));
});

EM_JS(bool, writeSaved, (const char* name, const char* text), {
    return wumbleSaves.write(UTF8ToString(name), UTF8ToString(text));
});
// clang-format on

std::optional<std::string> savedText(const std::string& name) {
    const int length = savedLength(name.c_str());
    // -1 means no record; a record with empty text gives 0 and goes on to be parsed.
    if (length < 0) return std::nullopt;
    // For a text of 3 bytes the buffer has 4, and pop_back returns it to 3.
    std::string text(length + 1, '\0');  // with room for the end mark that the copy writes
    copySaved(name.c_str(), text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

}  // namespace

Store::Values PageStore::load(const std::string& storeName) {
    const std::optional<std::string> text = savedText(storeName);
    if (!text) return {};
    if (auto read = readRecord(*text)) {
        // Store::open sets the name and clears its flag before it calls load, so keepAside already
        // acts on this store, and a later call for the same opening does nothing.
        if (!read->isWhole) keepAside();
        return std::move(read->values);
    }
    std::cerr << "The saved progress " << storeName << " cannot be read; the next save keeps it aside.\n";
    setAsideOnPage(storeName.c_str());
    return {};
}

void PageStore::setAside(const std::string& storeName) {
    std::cerr << "The saved progress " << storeName << " cannot all be read; the next save keeps it aside.\n";
    setAsideOnPage(storeName.c_str());
}

bool PageStore::save(const std::string& storeName, const Values& toSave) {
    // The JSON text escapes control characters, so no zero byte inside a value can cut it short at
    // c_str.
    return writeSaved(storeName.c_str(), recordText(toSave).c_str());
}

}  // namespace wumble::web
