#pragma once

#include "foundryidentity.h"

#include <QJsonObject>
#include <QString>
#include <vector>

namespace output {

// What an adventure bundles: one scene, its journal entry and the roll tables, whole documents.
struct AdventureDocuments {
    QJsonObject scene;
    QJsonObject journal;
    std::vector<QJsonObject> tables;
};

// An adventure for a virtual tabletop's compendium: named `name`, the picture at `picturePath`
// its banner, bundling `documents`, every field of the tabletop's schema written as it stores it.
QJsonObject FoundryAdventure(const FoundryIds &ids, const QString &name, const QString &picturePath,
                             const AdventureDocuments &documents);

} // namespace output
