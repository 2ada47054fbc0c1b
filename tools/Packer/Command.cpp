/*
 * Parses the command line into one PackJob, runs the command it names and, when asked, writes a
 * Make rule of what was read. The commands fill the job's AlsoRead while they run, so the rule can
 * be written only afterwards.
 */
#include "Packer/Command.h"

#include <CLI/CLI.hpp>

namespace quintrel {
namespace {

std::string EscapedForMake(const Path& file) {
    std::string escaped;
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

Status WriteDepfile(const Path& depfile, const PackJob& job) {
    std::string rule = EscapedForMake(job.Output) + ":";
    for (const Path& file : job.Sources) rule += " " + EscapedForMake(file);
    for (const Path& file : job.AlsoRead) rule += " " + EscapedForMake(file);
    return WritePacked(depfile, AsBytes(rule + "\n"));
}

}  // namespace

int RunCommand(int argc, const char* const* argv, const std::vector<Command>& commands) {
    CLI::App app("Turns the sources under assets/ into the files that the game loads.");
    // Exactly one subcommand is accepted, which is why all of them can bind their options to the
    // same job and depfile.
    app.require_subcommand(1);
    PackJob job;
    Path depfile;
    for (const Command& command : commands) {
        CLI::App* options = app.add_subcommand(command.Name, command.Summary);
        options->add_option("sources", job.Sources, "The files to pack")->required();
        options->add_option("-o,--output", job.Output, "Where the result goes")->required();
        options->add_option("--depfile", depfile, "Where to list every file that was read");
    }
    CLI11_PARSE(app, argc, argv);

    const auto chosen =
        std::ranges::find(commands, app.get_subcommands().front()->get_name(), &Command::Name);
    Status status = chosen->Run(job);
    // A failed command leaves no new depfile, and a depfile that cannot be written fails the run.
    if (status && !depfile.empty()) status = WriteDepfile(depfile, job);
    if (!status) fmt::print(stderr, "{}\n", status.Error());
    return status ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quintrel
