// A command value as one line of text for people reading a report, such as
//   Poll { id: "myid", mode: "listen", setup: false, ..., session_id: None, pulse_interval: None }
// Texts are quoted and escaped so that the line shows every character and stays one line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/model.hpp"
#include "cli/text_sink.hpp"
#include "cli/value_text.hpp"

namespace kav::cli {

// A group's command: the struct's name, then every field in declaration order.
void render(TextSink sink, const Commands& command);
void render(TextSink sink, const LiveCommands& command);

// --- Field values, as a report shows them on their own.

template <class T>
requires requires {
  ValueText<T>::render;
}
void render_value(TextSink sink, const T& value) {
  ValueText<T>::render(sink, value);
}

inline void render_value(TextSink sink, bool flag) {
  sink(flag ? "true" : "false");
}
void render_value(TextSink sink, const char*) = delete;  // would otherwise pass for a bool

inline void render_value(TextSink sink, const Commands& command) {
  render(sink, command);
}
inline void render_value(TextSink sink, const LiveCommands& command) {
  render(sink, command);
}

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
void render_value(TextSink sink, const std::vector<T>& values) {
  sink("[");
  for (std::size_t index = 0; index < values.size(); ++index) {
    sink(index == 0 ? "" : ", ");
    render_value(sink, values[index]);
  }
  sink("]");
}

template <class T>
[[nodiscard]] std::string value_text(const T& value) {
  std::string out;
  render_value(TextSink(out), value);
  return out;
}

[[nodiscard]] std::string to_string(const Commands& command);
[[nodiscard]] std::string to_string(const LiveCommands& command);
std::ostream& operator<<(std::ostream& out, const Commands& command);
std::ostream& operator<<(std::ostream& out, const LiveCommands& command);

}  // namespace kav::cli
