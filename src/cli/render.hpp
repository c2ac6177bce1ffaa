// A command value as one line of text for people reading a report, such as
//   Poll { id: "myid", mode: "listen", setup: false, ..., session_id: None, pulse_interval: None }
// Texts are quoted and escaped so that the line shows every character and stays one line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/model.hpp"

namespace kav::cli {

// Where a rendering goes: appended to a string or written to a stream, piece by piece.
class TextSink {
 public:
  explicit TextSink(std::string& out) noexcept : string_(&out) {}
  explicit TextSink(std::ostream& out) noexcept : stream_(&out) {}
  void operator()(std::string_view piece) const;

 private:
  std::string* string_ = nullptr;
  std::ostream* stream_ = nullptr;
};

void render(TextSink sink, const Commands& command);
void render(TextSink sink, const LiveCommands& command);
[[nodiscard]] std::string to_string(const Commands& command);
[[nodiscard]] std::string to_string(const LiveCommands& command);
std::ostream& operator<<(std::ostream& out, const Commands& command);
std::ostream& operator<<(std::ostream& out, const LiveCommands& command);

// Field values, as a report shows them on their own.
void render_value(TextSink sink, const std::string& text);
void render_value(TextSink sink, const std::filesystem::path& path);
void render_value(TextSink sink, bool flag);
void render_value(TextSink sink, std::uint64_t number);
void render_value(TextSink sink, std::uint32_t number);
void render_value(TextSink sink, const std::vector<std::string>& texts);
void render_value(TextSink sink, const LiveCommands& command);
void render_value(TextSink sink, const char*) = delete;  // would otherwise pass for a bool

template <class T>
void render_value(TextSink sink, const std::optional<T>& value) {
  if (!value) {
    sink("None");
    return;
  }
  sink("Some(");
  render_value(sink, *value);
  sink(")");
}

template <class T>
[[nodiscard]] std::string value_text(const T& value) {
  std::string out;
  render_value(TextSink(out), value);
  return out;
}

}  // namespace kav::cli
