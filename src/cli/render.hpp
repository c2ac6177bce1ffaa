// A command value as one line of text for people reading a report, such as
//   Poll { id: "myid", mode: "listen", setup: false, ..., session_id: None, pulse_interval: None }
// Texts are quoted and escaped so that the line shows every character and stays one line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cli/grammar.hpp"
#include "cli/model.hpp"
#include "cli/text_sink.hpp"
#include "cli/value_types.hpp"

namespace kav::cli {

template <CommandGroupType Group>
void render(TextSink sink, const Group& command);

// --- Field values, as a report shows them on their own.

template <cmdline::ValueType T>
void render_value(TextSink sink, const T& value) {
  cmdline::ValueTraits<T>::render(sink, value);
}

inline void render_value(TextSink sink, bool flag) {
  sink(flag ? "true" : "false");
}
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
void render_value(TextSink sink, const std::vector<T>& values) {
  sink("[");
  for (std::size_t index = 0; index < values.size(); ++index) {
    sink(index == 0 ? "" : ", ");
    render_value(sink, values[index]);
  }
  sink("]");
}

template <CommandGroupType Group>
void render_value(TextSink sink, const Group& command) {
  render(sink, command);
}

template <class T>
[[nodiscard]] std::string value_text(const T& value) {
  std::string out;
  render_value(TextSink(out), value);
  return out;
}

// --- Commands: the variant's name, then every field in declaration order.

template <class T>
void render_fields(TextSink sink, const T& command) {
  sink(declaration_t<T>::variant_name);
  if constexpr (decl::field_count<T>() > 0) {
    sink(" { ");
    bool first = true;
    decl::for_each_arg(declaration<T>, [&](const auto& arg) {
      using F = typename std::remove_cvref_t<decltype(arg)>::field;
      sink(first ? "" : ", ");
      first = false;
      sink(F::id);
      sink(": ");
      render_value(sink, command.*F::member);
    });
    sink(" }");
  }
}

template <CommandGroupType Group>
void render(TextSink sink, const Group& command) {
  std::visit([sink](const auto& variant) { render_fields(sink, variant); }, command);
}

template <CommandGroupType Group>
[[nodiscard]] std::string to_string(const Group& command) {
  return value_text(command);
}

template <CommandGroupType Group>
std::ostream& operator<<(std::ostream& out, const Group& command) {
  render(TextSink(out), command);
  return out;
}

}  // namespace kav::cli
