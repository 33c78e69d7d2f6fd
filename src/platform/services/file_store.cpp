/*
 * Loads and saves each store as record text in a file of its own, and keeps unreadable data from
 * being overwritten. Loading clears a flag, then sets it again if a damaged file could be neither
 * moved nor copied aside; while it is set, every save fails. Saving writes a draft, forces it to
 * disk and renames it over the old file.
 */
#include "platform/services/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "platform/services/record_text.h"

namespace wumble {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// A name beside the file that no earlier damaged file has.
fs::path asideOf(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // With "a.json.damaged" taken, the next names tried are "a.json.damaged2" and
    // "a.json.damaged3". An error while looking counts as not found, so the loop ends.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = file.string() + ".damaged" + std::to_string(number);
    return aside;
}

bool renameAside(const fs::path& file) {
    const fs::path aside = asideOf(file);
    std::error_code error;
    fs::rename(file, aside, error);
    std::cerr << "The saved progress in " << file.string() << " cannot be read; "
              << (error ? "it is left alone" : "it is kept as " + aside.filename().string()) << ".\n";
    return !error;
}

void writeDurably(const fs::path& path, const std::string& text) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: fflush hands the C library's buffer to the system, and only then can
    // fsync force it to disk. Without this, a power cut after the rename could leave a file
    // without its contents.
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0 ||
        fsync(fileno(file.get())) != 0) {
        // Takes errno before unwinding closes the file, which might change it.
        throw std::system_error(errno, std::generic_category());
    }
}

/// Makes a rename in the folder survive a power cut, where the file system can.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

Store::Values FileStore::load(const std::string& storeName) {
    const fs::path path = fileOf(storeName);
    damagedFileRemains = false;
    if (std::error_code error; !fs::exists(path, error)) return {};
    // One far larger than a record is not read at all.
    std::error_code error;
    const bool isLarge = fs::file_size(path, error) > mostRecordTextBytes;
    if (std::ifstream file{path, std::ios::binary}; file && !error && !isLarge) {
        std::ostringstream text;
        text << file.rdbuf();
        if (auto read = readRecord(text.str())) {
            // Values that could be read are returned even if others could not.
            if (!read->isWhole) keepAside();
            return std::move(read->values);
        }
    }
    // Reached when the file is too large, cannot be opened or does not parse. If it cannot be
    // moved either, saving stays blocked.
    damagedFileRemains = !renameAside(path);
    return {};
}

// A copy, since the file stays what the next run reads until a flush replaces it.
void FileStore::setAside(const std::string& storeName) {
    const fs::path path = fileOf(storeName);
    const fs::path aside = asideOf(path);
    std::error_code error;
    fs::copy_file(path, aside, error);
    std::cerr << "The saved progress in " << path.string() << " cannot all be read; "
              << (error ? "it cannot be kept aside: " + error.message() : "it is kept as " + aside.filename().string())
              << ".\n";
    damagedFileRemains = static_cast<bool>(error);
}

bool FileStore::save(const std::string& storeName, const Values& toSave) {
    const fs::path path = fileOf(storeName);
    // Named after the process, so that two running games never write into one file.
    const fs::path draft = path.string() + ".new" + std::to_string(getpid());
    try {
        // Thrown inside the try, so that a blocked save is reported and returns false like any
        // other failure.
        if (damagedFileRemains) throw std::system_error(std::make_error_code(std::errc::file_exists));
        fs::create_directories(folder);
        writeDurably(draft, recordText(toSave));
        // Draft and target share a folder, so the rename replaces the old file in one step. Its
        // filesystem_error is a system_error and is caught below.
        fs::rename(draft, path);
        syncFolder(folder);
        return true;
    } catch (const std::system_error& error) {
        std::cerr << "Cannot save the progress to " << path.string() << ": " << error.code().message() << ".\n";
        std::error_code ignored;
        fs::remove(draft, ignored);
        return false;
    }
}

std::unique_ptr<Store> makeStore(const std::optional<fs::path>& folder) {
    if (folder) return std::make_unique<FileStore>(*folder);
    return std::make_unique<MemoryStore>();
}

}  // namespace wumble
