#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/services/store.h"

namespace wumble {

/// Keeps each store as one JSON file in a folder. A file is replaced whole or not at all, and one that cannot be
/// understood, whole or in part, is set aside instead of being overwritten. Trouble is reported on standard error.
class FileStore : public Store {
public:
    explicit FileStore(std::filesystem::path folder) : folder(std::move(folder)) {}

private:
    Values load(const std::string& storeName) override;
    bool save(const std::string& storeName, const Values& toSave) override;
    void setAside(const std::string& storeName) override;
    std::filesystem::path fileOf(const std::string& storeName) const { return folder / (storeName + ".json"); }

    std::filesystem::path folder;
    bool damagedFileRemains = false;
};

/// Files in `folder`, or, without one, a store that touches no disk.
std::unique_ptr<Store> makeStore(const std::optional<std::filesystem::path>& folder);

}  // namespace wumble
