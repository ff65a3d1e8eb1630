#pragma once
#include <memory>
#include <string>

#include "engine/PreferenceStore.hpp"

namespace zb {

class Profiles;

// The store every behaviour reads and writes (World::prefs()): each key goes either to the
// device's store or to the store of the child playing now, by the table of
// foundation/DeviceKeys.hpp. A call that concerns the child alone is forwarded to childStore().
class RoutingPreferenceStore : public PreferenceStore {
public:
    explicit RoutingPreferenceStore(std::unique_ptr<PreferenceStore> device);

    Kind kind(const std::string& key) const override { return storeFor(key).kind(key); }
    int getInt(const std::string& key) const override { return storeFor(key).getInt(key); }
    std::string getString(const std::string& key, const std::string& fallback = "") const override {
        return storeFor(key).getString(key, fallback);
    }
    void setInt(const std::string& key, int value) override { storeFor(key).setInt(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        storeFor(key).setString(key, value);
    }
    void deleteKey(const std::string& key) override { storeFor(key).deleteKey(key); }
    std::vector<std::string> keys() const override;
    void save() override;
    void commitFrame() override;
    bool savingWorks() const override;
    // The practice history is the child's, kept in the child's own store.
    HistoryStore* history() override { return child_->history(); }

    PreferenceStore& deviceStore() { return *device_; }
    const PreferenceStore& deviceStore() const { return *device_; }
    // The current child's store (an in-memory one until a child is chosen).
    PreferenceStore& childStore() { return *child_; }
    const PreferenceStore& childStore() const { return *child_; }
    // The current child's id; 0 before one is chosen.
    int childId() const { return childId_; }

    // Makes `store` the current child's; the previous child's store is saved and closed.
    void useChild(int id, std::unique_ptr<PreferenceStore> store);

    // The list of children and their folders, when this store has one (the game's has).
    Profiles* profiles() const { return profiles_; }
    void setProfiles(Profiles* profiles) { profiles_ = profiles; }
    // The profiles behind `store` when it is a routing store; nullptr otherwise (tests' stores).
    static Profiles* of(PreferenceStore& store);

private:
    PreferenceStore& storeFor(const std::string& key) const;

    std::unique_ptr<PreferenceStore> device_;
    std::unique_ptr<PreferenceStore> child_;
    int childId_ = 0;
    Profiles* profiles_ = nullptr;
};

}  // namespace zb
