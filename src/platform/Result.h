#pragma once

#include <optional>
#include <string>
#include <utility>

namespace fwx {

// A value or the reason there is none. Readers and writers return this instead of showing
// errors themselves; the caller decides what the user sees.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  static Result failure(std::string message) { return Result(Failed{std::move(message)}); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const std::string& error() const { return error_; }

 private:
  struct Failed {
    std::string message;
  };
  explicit Result(Failed failed) : error_(std::move(failed.message)) {}
  std::optional<T> value_;
  std::string error_;
};

// The outcome of an action that returns nothing but may fail.
class Status {
 public:
  Status() = default;
  static Status failure(std::string message) { return Status(std::move(message)); }
  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  explicit Status(std::string message) : failed_(true), error_(std::move(message)) {}
  bool failed_ = false;
  std::string error_;
};

}  // namespace fwx
