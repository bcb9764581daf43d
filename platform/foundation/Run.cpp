#include "platform/foundation/Run.h"

#include <atomic>
#include <stdexcept>

namespace platform {
namespace {

// Only points at the live run; the run holds all its state itself.
std::atomic<Run*> liveRun{nullptr};

}  // namespace

Run::Run(std::string programName) : log_(std::move(programName)) {
    Run* none = nullptr;
    if (!liveRun.compare_exchange_strong(none, this)) throw std::logic_error("another run is live");
}

Run::~Run() {
    // A part that goes may still ask for others; one made meanwhile goes too.
    while (!parts_.empty()) {
        Owned object = std::move(parts_.back().object);
        parts_.pop_back();
        object.reset();
    }
    liveRun = nullptr;
}

Run& Run::current() {
    Run* run = liveRun.load();
    if (!run) throw std::logic_error("no run is live");
    return *run;
}

Run* Run::live() { return liveRun.load(); }

void* Run::find(std::type_index type) const {
    for (const Slot& slot : parts_)
        if (slot.type == type) return slot.object.get();
    return nullptr;
}

}  // namespace platform
