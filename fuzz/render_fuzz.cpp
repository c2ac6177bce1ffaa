// Any bytes, rendered as a text and as a file path: one line, every character shown plainly, and
// nothing lost (unescaping the rendering gives the bytes back).
#include <cstddef>
#include <cstdint>
#include <string>

#include "checks.hpp"
#include "cli/render.hpp"

namespace {

void check(std::string_view kind, const std::string& rendered, std::string_view bytes) {
  if (!kav::fuzz::shows_plainly(rendered, /*lines=*/false)) {
    kav::fuzz::finding(kind, rendered);
  }
  if (kav::fuzz::unescape_quoted(rendered) != std::string(bytes)) {
    kav::fuzz::finding("the rendering does not give back its bytes", rendered);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  check("text rendering", kav::cli::value_text(bytes), bytes);
  check("path rendering", kav::cli::value_text(std::filesystem::path(bytes)), bytes);
  return 0;
}
