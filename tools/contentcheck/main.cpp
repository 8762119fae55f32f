/*
 * Fills the check's options from the command line, runs the check once and prints a line for each
 * finding, then their count.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "ContentCheck.h"

// Lists every dangling name of the content; exits 1 when there is any.
int main(int argc, char** argv) {
  CLI::App app{"Checks that every name the content and the code use exists"};
  contentcheck::Options options;
  // Set before the parse, so it stands unless --source is given.
  options.source = BRISKTOR_SOURCE_DIR;
  app.add_option("--content", options.content, "the content folder (default: the checkout's)");
  app.add_option("--source", options.source, "the source tree whose literal names are checked");
  CLI11_PARSE(app, argc, argv);
  const std::vector<contentcheck::Finding> findings = contentcheck::Check(options);
  for (const contentcheck::Finding& finding : findings) fmt::print("{}\n", contentcheck::Describe(finding));
  if (!findings.empty()) fmt::print("{} dangling names\n", findings.size());
  return findings.empty() ? 0 : 1;
}
