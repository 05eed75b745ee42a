// How a native control hands the user's input to the models: a step on a model
// and a handler by name, both through the general error report, as the event
// loop runs them.
#pragma once

#include <functional>
#include <string>

namespace plattform {
class TForm;
}

namespace win32 {

class Ausloeser {
public:
    virtual ~Ausloeser() = default;
    // Runs the form's handler of that name; a control without one reacts to nothing.
    virtual void Ausloesen(plattform::TForm& form, const std::string& handler) = 0;
    // Runs a step on a model; an error goes to the general error report.
    virtual void Ausfuehren(const std::function<void()>& schritt) = 0;
};

}  // namespace win32
