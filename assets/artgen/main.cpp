// artgen draws every image and synthesizes every sound of the game into one asset folder.
// Usage: artgen <asset-folder>            writes all assets
//        artgen --sheet <asset-folder> <out.png>   renders a contact sheet of the card faces
//        artgen --sheet <asset-folder> <folder> <cell> <out.png>   every picture of a folder

#include "cards.h"
#include "sheet.h"
#include "writers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0) {
    return art::WriteContactSheet(argv[2], argv[3]) ? 0 : 1;
  }
  if (argc == 6 && std::strcmp(argv[1], "--sheet") == 0) {
    return art::WriteFolderSheet(argv[2], argv[3], std::atoi(argv[4]), argv[5]) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: artgen <asset-folder> | artgen --sheet <asset-folder> <png>\n"
                 "       artgen --sheet <asset-folder> <folder> <cell> <png>\n");
    return 2;
  }
  const std::string root = argv[1];
  // The families of assets are independent, so they are drawn side by side.
  using Writer = int (*)(const std::string&);
  const Writer writers[] = {art::WriteCards,
                            art::WriteTables,
                            art::WriteLaunch,
                            art::WriteGameUi,
                            art::WriteMenus,
                            art::WriteResults,
                            art::WriteAvatars,
                            art::WriteSounds,
                            art::WriteGoals,
                            art::WriteSettings,
                            art::WriteLobby,
                            art::WriteReactions,
                            art::WriteAdverts,
                            art::WriteSpadesBrokenExtras,
                            [](const std::string& r) { return art::WriteHouseAdvert(r, 1); },
                            [](const std::string& r) { return art::WriteHouseAdvert(r, 2); },
                            [](const std::string& r) { return art::WriteHouseAdvert(r, 3); },
                            [](const std::string& r) { return art::WriteHouseAdvert(r, 4); }};
  std::vector<std::future<int>> jobs;
  for (Writer writer : writers)
    jobs.push_back(std::async(std::launch::async, writer, root));
  int written = 0;
  for (auto& job : jobs)
    written += job.get();
  std::printf("artgen: %d files written to %s\n", written, root.c_str());
  return art::AnySaveFailed() ? 1 : 0;
}
