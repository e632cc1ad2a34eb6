#pragma once
// The message of the error an action throws, so that tests compare it
// written out in full.
#include <functional>
#include <string>
#include <typeinfo>

namespace test_support {

template <typename Error>
std::string message_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "(no " + std::string(typeid(Error).name()) + ")";
}

}  // namespace test_support
