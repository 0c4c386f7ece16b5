#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace platform {

/// Base of every interface to the device or to another vendor.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// Called at the start of every frame, for services that have something to poll.
    virtual void poll() {}
};

/// One implementation for each interface. A host is such a set, filled for its device.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    /// Ends the services in reverse order, so that one may use those provided before it.
    ~Services();

    /// Makes a new `Implementation` serve `Interface`, in place of any earlier one.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& provide(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& result = *service;
        put(typeid(Interface), std::unique_ptr<Interface>(std::move(service)));
        return result;
    }

    template <class Interface>
    Interface* find() const {
        return static_cast<Interface*>(lookUp(typeid(Interface)));
    }

    void poll();

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<Service> service;
    };

    void put(std::type_index type, std::unique_ptr<Service> service);
    Service* lookUp(std::type_index type) const;

    std::vector<Entry> entries_;
};

}  // namespace platform
