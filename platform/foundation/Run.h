#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

namespace platform {

// Everything that lives for one run of the program: its log, its main bundle and user defaults,
// and the parts that the layers above keep for the run (the animation clock, the application,
// the service record, sounds, pictures, text measures, the renderer). A part is made the first
// time it is asked for, and destroyed with the run, the newest first.
//
// One run is live at a time: the session makes it before anything else and ends it last.
class Run {
public:
    // Throws std::logic_error when another run is live.
    explicit Run(std::string programName);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The live run; throws std::logic_error when there is none.
    static Run& current();
    // The live run, or nullptr.
    static Run* live();

    Log& log() { return log_; }
    Bundle& bundle() { return bundle_; }
    UserDefaults& userDefaults() { return userDefaults_; }

    // The run's part of type Part, made by `make` the first time it is asked for.
    template <class Part>
    Part& part(const std::function<std::unique_ptr<Part>()>& make) {
        if (void* found = find(typeid(Part))) return *static_cast<Part*>(found);
        std::unique_ptr<Part> made = make();
        Part& result = *made;
        parts_.push_back({typeid(Part), Owned(made.release(), [](void* p) { delete static_cast<Part*>(p); })});
        return result;
    }
    template <class Part>
    Part& part() {
        return part<Part>([] { return std::make_unique<Part>(); });
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        std::type_index type;
        Owned object;
    };
    void* find(std::type_index type) const;

    Log log_;
    Bundle bundle_;
    UserDefaults userDefaults_;
    std::vector<Slot> parts_;  // oldest first
};

}  // namespace platform
