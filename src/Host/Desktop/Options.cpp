/*
 * Turns the command line into the fields of Options by means of CLI11. Defaults stand before
 * parsing starts, and each value passes its checks before it is stored. A refusal or a call for
 * help arrives as an exception, which becomes printed text and an exit code.
 */
#include "Host/Desktop/Options.h"

#include <CLI/CLI.hpp>

#include "Engine/Services/Http.h"
#include "Tools/Parse.h"

namespace quintrel {
namespace {

constexpr int kLargestSide = 8192;

/// Empty when the environment names no home.
std::filesystem::path DefaultDataFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // An unset, empty or relative value is passed over in favour of HOME.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "quintrel";
    const auto home = folderIn("HOME");
    // An empty home is handed back as it is; joined to the rest it would become a path relative to
    // the working folder.
    return home.empty() ? home : home / ".local/share/quintrel";
}

std::optional<Vec2i> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and falls to the test below, which takes 8192x1 but
    // neither 8193x1 nor 0x960.
    const Vec2i size{ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0)};
    const bool isPossible = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLargestSide;
    return isPossible ? std::optional(size) : std::nullopt;
}

// For CLI11 an empty answer from a check means that the value is accepted, and any other text is
// the complaint.
std::string CheckNotEmpty(const std::string& text) {
    return text.empty() ? "expected a value, not an empty one" : "";
}

std::string CheckSize(const std::string& text) {
    return ParseSize(text) ? "" : "expected a width and a height, such as 540x960";
}

std::string CheckServer(const std::string& url) {
    return Http::IsSecure(url) ? "" : "expected an https:// address, or an http:// one on this machine";
}

}  // namespace

std::optional<int> Options::Parse(int argc, const char* const* argv) {
    CLI::App app("Quintrel: sort the balls until every tube holds one colour.", "quintrel");
    app.failure_message(CLI::FailureMessage::help);
    // Set before the option is declared, because --data-dir becomes required exactly when no
    // default was found.
    DataFolder = DefaultDataFolder();
    app.add_option("--data-dir", DataFolder,
                   "Where the save and downloads are kept (default: the XDG data folder)")
        ->type_name("DIR")
        ->required(DataFolder.empty());
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { Size = *ParseSize(text); },
           "The window's size (default: 540x960)")
        ->type_name("WxH")
        ->check(CheckSize);
    app.add_option("--content-url", ContentUrl, "The content server's base address")
        ->type_name("URL")
        ->check(CheckServer);
    app.add_option("--host-log", HostLog, "Writes each call of the host to this file, as a line of JSON")
        ->type_name("FILE");
    app.add_option("--debug-state", DebugState, "What the host answers the debug lock")->type_name("N");
    // An empty value would otherwise stand for a default, or for the folder that the game started in.
    for (CLI::Option* option : app.get_options()) {
        // Options that take no value, such as the help flag, are left out.
        if (option->get_expected_min() > 0) option->check(CheckNotEmpty);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is thrown as a ParseError too, but with the success code, so Mistake stays empty
        // for it.
        if (error.get_exit_code() != static_cast<int>(CLI::ExitCodes::Success)) Mistake = error.what();
        return app.exit(error);
    }
    return std::nullopt;
}

}  // namespace quintrel
