// The one way the tool's steps fail: a message for standard error and the exit code it gives.
#pragma once

#include <stdexcept>
#include <string>

class ToolError : public std::runtime_error {
 public:
  // code: 1 refused (something would go wrong), 2 a usage error or what cannot be read or written.
  ToolError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};
