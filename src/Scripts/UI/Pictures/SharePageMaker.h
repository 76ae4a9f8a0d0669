#pragma once

#include "Engine/Host/IFileSystem.h"

/// Every picture has a web page to share. The settings "share.url" and "share.output_folder" say where the pages are
/// published and where they are written.
namespace Kelmo::SharePageMaker {

/// Without an address there is nothing to link to.
bool IsConfigured();
std::string GetShareURL(int mapNo);

/// The folder that the pages are written to.
Path SAVE_PATH();
/// Writes the page of every picture, from the resource "SharePage". The picture table must be loaded.
void Make();

} // namespace Kelmo::SharePageMaker
