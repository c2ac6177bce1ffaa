#include "cmdline/shell_text.hpp"

namespace cmdline {

std::string generated_notice(std::string_view generator) {
  const std::string by = generator.empty() ? "" : " by " + std::string(generator);
  return "Generated" + by + " from the command declarations; do not edit.";
}

std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string out;
  while (!text.empty()) {
    const std::size_t at = text.find('@');
    out += text.substr(0, at);
    if (at == std::string_view::npos) {
      break;
    }
    text.remove_prefix(at);
    bool replaced = false;
    for (const auto& [key, value] : values) {
      const std::string marker = '@' + std::string(key) + '@';
      if (text.starts_with(marker)) {
        out += value;
        text.remove_prefix(marker.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      out += '@';
      text.remove_prefix(1);
    }
  }
  return out;
}

std::string shell_identifier(std::string_view name) {
  std::string out;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    out += plain ? c : '_';
  }
  return out;
}

std::string posix_quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    out += c == '\'' ? std::string_view{R"('\'')"} : std::string_view{&c, 1};
  }
  return out + "'";
}

std::string fish_quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\\' || c == '\'') {
      out += '\\';
    }
    out += c;
  }
  return out + "'";
}

std::string ansi_c_quoted(std::string_view text) {
  std::string out = "$'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      constexpr std::string_view hex = "0123456789abcdef";
      out += "\\x";
      out += hex[byte >> 4U];
      out += hex[byte & 0xfU];
    } else {
      out += c;
    }
  }
  return out + "'";
}

}  // namespace cmdline
