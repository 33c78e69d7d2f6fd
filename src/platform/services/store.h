#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
        isKeptAside = false;
        values = load(name);
    }

    bool has(std::string_view key) const { return values.contains(key); }

    /// Whether the key holds a value of this type.
    template <class T>
    bool holds(std::string_view key) const {
        const auto entry = values.find(key);
        return entry != values.end() && std::holds_alternative<T>(entry->second);
    }

    /// For a store that was read only in part: keeps it as it was opened under a name of its own, where no flush
    /// overwrites it, while the values read from it stay. Once for each opening.
    void keepAside() {
        if (isKeptAside) return;
        isKeptAside = true;
        setAside(name);
    }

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
    /// A store that keeps nothing between runs has nothing to keep aside.
    virtual void setAside(const std::string& /*storeName*/) {}

    std::string name;
    Values values;
    bool isKeptAside = false;
};

/// Stores that last as long as this object.
class MemoryStore : public Store {
public:
    /// What has been flushed, by store name.
    std::map<std::string, Values> saved;
    /// What was kept aside, by store name, in turn.
    std::map<std::string, std::vector<Values>> keptAside;

private:
    Values load(const std::string& storeName) override {
        const auto store = saved.find(storeName);
        return store == saved.end() ? Values{} : store->second;
    }

    bool save(const std::string& storeName, const Values& toSave) override {
        saved[storeName] = toSave;
        return true;
    }

    void setAside(const std::string& storeName) override {
        if (const auto store = saved.find(storeName); store != saved.end())
            keptAside[storeName].push_back(store->second);
    }
};

}  // namespace wumble
