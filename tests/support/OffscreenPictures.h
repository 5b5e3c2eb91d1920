// The pictures tests draw offscreen for people to look at: where they go, and the saving of a drawn frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Display.h"

namespace SolwendTest {

// $SOLWEND_SHOTS_DIR when it is set, else the folder named fallback in the test's temporary folder; made when
// missing.
inline std::filesystem::path PicturesFolder(const std::string& fallback)
{
    const char* dir = std::getenv("SOLWEND_SHOTS_DIR");
    const std::filesystem::path folder =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir()) / fallback;
    std::filesystem::create_directories(folder);
    return folder;
}

// Saves the frame last drawn offscreen as a PNG and checks that the file holds a picture.
inline void SaveFramePicture(const std::filesystem::path& path)
{
    ASSERT_TRUE(engine::Display::SavePng(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
}

// $SOLWEND_TEST_SHOTS: the folder of the pictures a test draws only for people to look at; nothing when it is not
// set, and such pictures are then not drawn.
inline std::optional<std::filesystem::path> ReviewFolder()
{
    const char* dir = std::getenv("SOLWEND_TEST_SHOTS");
    if (!dir || !*dir) return std::nullopt;
    std::filesystem::create_directories(dir);
    return std::filesystem::path(dir);
}

// Saves the driven screen as it is into the review folder under name, when that folder is set.
template <class Driver>
void ReviewShot(Driver& ui, const std::string& name)
{
    if (const auto folder = ReviewFolder()) ui.Screenshot((*folder / name).string());
}

// Draws a frame offscreen and saves it as a picture.
inline void DrawFramePicture(const std::filesystem::path& path)
{
    engine::Display::RenderFrame();
    SaveFramePicture(path);
}

}  // namespace SolwendTest
