#pragma once

#include "platform/services/store.h"

namespace wumble::web {

/// Keeps each store as one record of the browser's own database for the site, in the same text as a store on disk.
/// The page reads them all before the game starts, so that opening a store waits for nothing; a save is one
/// transaction, which the browser carries out whole or not at all once this has returned. A record that cannot be
/// understood, whole or in part, is set aside by the next save of its store, in that save's
/// transaction.
class PageStore : public Store {
private:
    Values load(const std::string& storeName) override;
    bool save(const std::string& storeName, const Values& toSave) override;
    void setAside(const std::string& storeName) override;
};

}  // namespace wumble::web
