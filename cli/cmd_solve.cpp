/*
 * Runs "solve ROUTE ...". Each route adds itself to a registry through a SolveRouteRegistrar
 * object built at static initialisation. RunSolve looks the route up by name and takes "--link"
 * out of the remaining arguments to set PrintLinks. It then hands the rest to RunSolveBatch when
 * the last argument is "-", and to the route's own run otherwise. The registry is a function-local
 * static, so registrars in other files can fill it whatever order static objects are built in.
 */
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/SolveBatch.h"
#include "cli/SolveOutcomeOutput.h"
#include "cli/SolveRoute.h"

namespace cli {

namespace {
// Built on first call, so a registrar in any file can push into it even before this file's other
// statics exist.
std::vector<SolveRoute>& Registry() {
  static std::vector<SolveRoute> routes;
  return routes;
}

// Declared ahead because PrintRoutes uses it before its definition.
std::string Usage();

void PrintRoutes() {
  std::cout << Usage() << "\n";
  // Routes are listed in registration order, not sorted.
  for (const auto& route : Registry()) std::cout << route.usage << "\n";
}

int RunSolve(const Args& args) {
  if (args.empty()) {
    PrintError("solve needs a ROUTE; see rovan-cli solve --help");
    return kExitBadInput;
  }
  // Help is recognised only as the first argument; later it would be passed to a route.
  if (args[0] == "--help" || args[0] == "-h") {
    PrintRoutes();
    return kExitOk;
  }
  for (const auto& route : Registry()) {
    // The first registered route with the name wins.
    if (route.name != args[0]) continue;
    Args rest(args.begin() + 1, args.end());
    // PrintLinks is set on every dispatch, so a run without --link switches links off.
    PrintLinks(TakeFlag(rest, "--link"));
    // A final "-" means facelet texts come from standard input, one per line, through the batch
    // runner.
    if (!rest.empty() && rest.back() == "-") return RunSolveBatch(route, rest);
    return route.run(rest);
  }
  PrintError("unknown route \"" + args[0] + "\"; rovan-cli solve --help lists the routes");
  return kExitBadInput;
}

std::string Usage() {
  return "rovan-cli solve ROUTE [options] FACELETS\n"
         "    solves the cube given as a facelet text; prints \"turns:\" (whole-cube turns the\n"
         "    route makes) and \"moves:\" (the solution as move-log cells), each checked on a copy\n"
         "    of the cube first. Routes: see below (rovan-cli solve --help lists them alone).\n"
         "rovan-cli solve ROUTE [options] -\n"
         "    solves one facelet text per line of standard input (empty lines are skipped) in\n"
         "    one process; each result as above, separated by blank lines. A line that is not\n"
         "    solved prints \"refused: <message>\" and the message on stderr as \"line N: ...\";\n"
         "    the run goes on. Lines end in LF, CR LF or CR; longer than 64 KiB are refused.\n"
         "    Exit 0 when every line was solved, else the status of the first line that was\n"
         "    not; 2 when there is no line, 1 when the results cannot be written.\n"
         "rovan-cli solve ROUTE --link ...\n"
         "    adds \"link:\" after each \"standard:\": an alg.cubing.net address that sets up\n"
         "    the cube and plays the solution.";
}
}  // namespace

const std::vector<SolveRoute>& SolveRoutes() { return Registry(); }

SolveRouteRegistrar::SolveRouteRegistrar(SolveRoute route) { Registry().push_back(std::move(route)); }

static CliRegistrar registrar({"solve", Usage(), RunSolve});

}  // namespace cli
