#include "platform/Services.h"

#include <algorithm>

namespace platform {

Services::~Services() {
    while (!entries_.empty()) entries_.pop_back();
}

void Services::poll() {
    // By index: a callback that runs in a poll may provide another service.
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].service->poll();
}

void Services::put(std::type_index type, std::unique_ptr<Service> service) {
    std::erase_if(entries_, [type](const Entry& entry) { return entry.type == type; });
    entries_.push_back({type, std::move(service)});
}

Service* Services::lookUp(std::type_index type) const {
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    return found == entries_.end() ? nullptr : found->service.get();
}

}  // namespace platform
