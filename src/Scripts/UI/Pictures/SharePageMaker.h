#pragma once

#include <string>

/// Every picture has a web page to share. The settings "share.url" and "share.output_folder" say where the pages are
/// published and where they are written.
namespace Kelmo::SharePageMaker {

/// Without an address there is nothing to link to.
bool IsConfigured();
std::string GetShareURL(int mapNo);

/// Writes the page of every picture, from the resource "SharePage". The game's tables must be loaded.
void Make();

} // namespace Kelmo::SharePageMaker
