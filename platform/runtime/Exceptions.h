/*
 * Carries a message from throw to catch. The derived classes differ in type and, for some, a fixed
 * text, so handlers choose by type: catching EHeapException covers both memory exhaustion and
 * invalid pointers.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace runtime {

// The root of every failure the platform reports; the message is what the user sees.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const noexcept { return FMessage; }
  // The pointer is into FMessage, so it must not be used after the exception object is gone.
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

class EHeapException : public Exception {
  using Exception::Exception;
};

class EOutOfMemory : public EHeapException {
 public:
  EOutOfMemory() : EHeapException("Out of memory") {}
};

class EInvalidPointer : public EHeapException {
 public:
  EInvalidPointer() : EHeapException("Invalid pointer operation") {}
};

class EIntfCastError : public Exception {
 public:
  EIntfCastError() : Exception("Interface not supported") {}
};

class EListError : public Exception {
 public:
  using Exception::Exception;
  // Returns the exception without throwing it; the caller writes the throw.
  static EListError IndexOutOfBounds(std::int32_t index);
};

}  // namespace runtime
