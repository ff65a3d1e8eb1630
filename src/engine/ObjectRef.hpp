#pragma once
#include <memory>

namespace zb {

class GameObject;

// A reference to an object that may go away: get() is null once it has been destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::weak_ptr<GameObject*> token) : token_(std::move(token)) {}

    GameObject* get() const {
        auto alive = token_.lock();
        return alive ? *alive : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }

private:
    std::weak_ptr<GameObject*> token_;
};

}  // namespace zb
