#pragma once
#include <QImage>

#include <memory>

// The About picture. Loaded on first use and kept for the rest of the run
// once a load has succeeded; while loading yields nothing, every call tries
// again, so a file that appears later is found.
std::shared_ptr<const QImage> Pemo2020();
