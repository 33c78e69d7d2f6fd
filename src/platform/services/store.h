#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wumble {

/// Local key-value storage. This class keeps the values; a subclass decides where they last between runs.
class Store {
public:
    using Value = std::variant<bool, std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Store() = default;

    /// Makes the named store the current one. One that was never flushed, or is damaged, starts empty.
    void open(std::string_view storeName) {
        name = storeName;
        values = load(name);
    }

    bool has(std::string_view key) const { return values.contains(key); }

    /// `fallback` when the key is missing or holds another type.
    template <class T>
    T get(std::string_view key, const T& fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void set(std::string_view key, Value value) { values.insert_or_assign(std::string(key), std::move(value)); }

    /// Saves all values or none. A failure has been reported when this returns false, and the earlier save stands.
    bool flush() { return save(name, values); }

private:
    virtual Values load(const std::string& storeName) = 0;
    virtual bool save(const std::string& storeName, const Values& toSave) = 0;

    std::string name;
    Values values;
};

/// Stores that last as long as this object.
class MemoryStore : public Store {
public:
    /// What has been flushed, by store name.
    std::map<std::string, Values> saved;

private:
    Values load(const std::string& storeName) override {
        const auto store = saved.find(storeName);
        return store == saved.end() ? Values{} : store->second;
    }

    bool save(const std::string& storeName, const Values& toSave) override {
        saved[storeName] = toSave;
        return true;
    }
};

}  // namespace wumble
