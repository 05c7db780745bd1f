#pragma once

#include <stdexcept>
#include <string>

// How all three controls report a property value outside its range: they throw
// InvalidPropertyValue, whose number is 380 (the host's "invalid property value"), and the
// property keeps its old value. Hosts that set values from user input catch it.
namespace controls {

struct InvalidPropertyValue : std::runtime_error {
    explicit InvalidPropertyValue(const std::string &property)
        : std::runtime_error("Invalid property value: " + property) {}
    int number = 380;
};

[[noreturn]] inline void raiseInvalidPropertyValue(const char *property) {
    throw InvalidPropertyValue(property);
}

} // namespace controls
