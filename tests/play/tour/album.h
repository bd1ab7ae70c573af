#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "desktop/window.h"

namespace test {

struct Screen {
  std::string name;
  int width;
  int height;
};

inline const auto kScreens = testing::Values(Screen{"wide", 1280, 720}, Screen{"tall", 540, 960});

/// A base for a tour, which is made once for each screen and fills a folder of that name.
class Album : public testing::WithParamInterface<Screen> {
 protected:
  /// Only the first picture of each name is kept.
  void Photograph(const std::string& name) {
    if (!taken_.insert(name).second) return;
    std::filesystem::create_directories(GetParam().name);
    window.Draw();
    window.Read().WritePng(GetParam().name + "/" + name + ".png");
  }

  desktop::Window window{{.width = GetParam().width,
                          .height = GetParam().height,
                          .hidden = true,
                          .quality = desktop::Quality::Best}};

 private:
  std::set<std::string> taken_;
};

}  // namespace test
