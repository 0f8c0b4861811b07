#pragma once
// Store page addresses: https://<host>/store/apps/details?id=<package>. The package id goes into
// the address only when it is a plain package name (letters, digits, '_' and at least one '.'
// between segments), so no text can change what the address points to.
#include <optional>
#include <string>

namespace game {

// The store's host; a setting (MF_STORE_HOST in the environment overrides it).
std::string StoreHost();
bool IsPlainPackageName(const std::string& id);
// nullopt (and an error in the log) for a package id that is not a plain package name.
std::optional<std::string> StorePageUrl(const std::string& packageId);

}  // namespace game
