/*
 * Builds an AppOptions from argv with CLI11. The parser checks ranges and word lists; the
 * screenshot times and the clash between two map options are checked by hand after it. Values
 * gather in a local copy that reaches `out` only at the very end, so a nonzero return leaves the
 * caller's options untouched. Help and error text are handed back as strings, not printed here.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <sstream>

#include "engine/app/app.hpp"

namespace eng {

int ParseCommandLine(int argc, char** argv, AppOptions& out, std::string& error, std::string& help) {
    CLI::App cli{"Demolish: a 2D physics destruction sandbox"};
    cli.set_help_flag("-h,--help", "Show this help and exit");
    AppOptions o;
    std::vector<std::string> shotsAt;
    cli.add_flag("--headless", o.headless, "Run without a window or sound device");
    cli.add_option("--frames", o.frames, "Frames to run (headless default 600)")->check(CLI::Range(1, 100000000));
    cli.add_option("--seed", o.seed, "Seed of the random generator");
    cli.add_option("--script", o.script, "Scripted input timeline (JSON)");
    cli.add_option("--screenshot", o.screenshot, "Save the last frame as PNG");
    cli.add_option("--screenshot-at", shotsAt, "T:FILE, save the frame at T seconds (repeatable)");
    cli.add_option("--report", o.report, "Write a JSON report of the run");
    cli.add_option("--data-dir", o.dataDir, "Folder of the settings store");
    cli.add_option("--map", o.map, "Play this built-in map at once")->check(CLI::Range(1, 99));
    cli.add_option("--map-file", o.mapFile, "Play this map file at once");
    cli.add_option("--width", o.width, "Screen width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", o.height, "Screen height in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--edit-map", o.editMap, "Author map slot N (saved as mapN.json in the data folder)")
        ->check(CLI::Range(1, 99));
    cli.add_option("--ads", o.ads, "Simulated ad network: sim (window default), instant (headless default), none, fail")
        ->check(CLI::IsMember({"sim", "instant", "none", "fail"}));
    cli.add_option("--remote-config", o.remoteConfigUrl, "Fetch the remote settings from this http(s) address");
    cli.add_flag("--verbose", o.verbose, "Print debug lines too");
    cli.add_flag("--skip-draw", o.skipDraw, "Headless: draw only the frames that are saved");
    try {
        // The help exception derives from ParseError, so its handler has to come first or asking
        // for help would count as bad input.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        help = cli.help();
        return 1;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return 2;
    }
    for (const std::string& s : shotsAt) {
        // Splits at the first colon, so the path may hold more of them: "2.5:out/a.png" gives 2.5
        // and "out/a.png", while ":a.png" and "2.5:" are refused.
        auto colon = s.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) {
            error = "--screenshot-at wants T:FILE, got \"" + s + "\"";
            return 2;
        }
        float t = 0;
        std::istringstream is(s.substr(0, colon));
        // The eof test refuses text left after the number, such as "2s:a.png".
        if (!(is >> t) || !std::isfinite(t) || t < 0 || !is.eof()) {
            error = "--screenshot-at: bad time in \"" + s + "\"";
            return 2;
        }
        o.screenshotsAt.emplace_back(t, s.substr(colon + 1));
    }
    if (!o.mapFile.empty() && o.map > 0) {
        error = "--map and --map-file exclude each other";
        return 2;
    }
    // The range check on --frames starts at 1, so a negative count here means the option was not
    // given. A window run keeps -1.
    if (o.headless && o.frames < 0) o.frames = 600;
    out = std::move(o);
    return 0;
}

}  // namespace eng
