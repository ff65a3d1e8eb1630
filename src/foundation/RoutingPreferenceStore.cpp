/*
 * Splits one set of keys over two stores: storeFor() asks keys::isDeviceKey() on each access, so
 * no key is tied to a store in advance. child_ is filled from construction on, first with an
 * in-memory store, and useChild() swaps in another while callers keep the same routing object.
 */
#include "foundation/RoutingPreferenceStore.hpp"

#include "engine/MemoryPreferenceStore.hpp"
#include "foundation/DeviceKeys.hpp"

namespace zb {

RoutingPreferenceStore::RoutingPreferenceStore(std::unique_ptr<PreferenceStore> device)
    : device_(std::move(device)), child_(std::make_unique<MemoryPreferenceStore>()) {}

PreferenceStore& RoutingPreferenceStore::storeFor(const std::string& key) const {
    return keys::isDeviceKey(key) ? *device_ : *child_;
}

std::vector<std::string> RoutingPreferenceStore::keys() const {
    // Only what each store answers for: a stray key in the other store is not seen.
    std::vector<std::string> out;
    for (const std::string& key : device_->keys())
        if (keys::isDeviceKey(key)) out.push_back(key);
    for (const std::string& key : child_->keys())
        if (!keys::isDeviceKey(key)) out.push_back(key);
    return out;
}

void RoutingPreferenceStore::save() {
    device_->save();
    child_->save();
}

void RoutingPreferenceStore::commitFrame() {
    device_->commitFrame();
    child_->commitFrame();
}

bool RoutingPreferenceStore::savingWorks() const {
    return device_->savingWorks() && child_->savingWorks();
}

void RoutingPreferenceStore::useChild(int id, std::unique_ptr<PreferenceStore> store) {
    // A null store changes nothing: the previous child's store and id stay in force together.
    if (!store) return;
    // Must come before the move, which destroys the old store; references taken from childStore()
    // earlier dangle afterwards.
    child_->save();
    child_ = std::move(store);
    childId_ = id;
}

Profiles* RoutingPreferenceStore::of(PreferenceStore& store) {
    auto* routing = dynamic_cast<RoutingPreferenceStore*>(&store);
    return routing ? routing->profiles() : nullptr;
}

}  // namespace zb
