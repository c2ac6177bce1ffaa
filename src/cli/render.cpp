/*
 * Turns a command value into one line of text by walking the field declarations that also define
 * the grammar, so a newly declared field shows up without a change here. The public functions all
 * end in render_group, which finds the held struct and passes it to render_fields. That prints
 * each field through render_value, which comes back to render() when the field is itself a group,
 * as in Live.
 */
#include "cli/render.hpp"

#include <ostream>
#include <variant>

#include "cli/grammar.hpp"

namespace kav::cli {
namespace {

// Stop{} gives `Stop { id: None, all: false }`. Only declared fields are printed: a struct member
// without a CMDLINE_FIELD would be missing from the text.
template <class T>
void render_fields(TextSink sink, const T& command) {
  sink(cmdline::declaration_t<T>::struct_name);
  // A command without fields is its bare name, such as `Whoami`, with no empty braces.
  if constexpr (cmdline::field_count<T>() > 0) {
    sink(" { ");
    bool first = true;
    cmdline::for_each_field<T>([&](auto declared) {
      using F = typename decltype(declared)::field;
      // The separator goes before each field but the first, so none is left over at the end.
      sink(first ? "" : ", ");
      first = false;
      sink(F::id);
      sink(": ");
      // The type of the member picks the overload: an optional gives None or Some(...), a vector a
      // bracketed list, a nested group its own struct text.
      render_value(sink, command.*F::member);
    });
    sink(" }");
  }
}

// Runs render_fields with the exact type of the held struct. A group left without a value by an
// exception makes std::visit throw std::bad_variant_access.
template <class Group>
void render_group(TextSink sink, const Group& command) {
  std::visit([sink](const auto& variant) { render_fields(sink, variant); }, command);
}

}  // namespace

void render(TextSink sink, const Commands& command) {
  render_group(sink, command);
}

// Also reached from within a Commands value: a Live holding a Stop for "a1" gives `Live { command:
// Stop { id: Some("a1"), all: false } }`.
void render(TextSink sink, const LiveCommands& command) {
  render_group(sink, command);
}

// value_text calls render_value, which for a group calls render() above, so this text and the
// streamed one are the same.
std::string to_string(const Commands& command) {
  return value_text(command);
}

std::string to_string(const LiveCommands& command) {
  return value_text(command);
}

// Writes straight to the stream, with no string built in between, and returns it so that output
// can be chained.
std::ostream& operator<<(std::ostream& out, const Commands& command) {
  render(TextSink(out), command);
  return out;
}

std::ostream& operator<<(std::ostream& out, const LiveCommands& command) {
  render(TextSink(out), command);
  return out;
}

}  // namespace kav::cli
