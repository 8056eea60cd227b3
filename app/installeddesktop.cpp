/*
 * Gives the installed program's startup settings, taking the profile, program and state paths from
 * the platform folders.
 */
#include "installeddesktop.h"

#include "platform/laststreet.h"
#include "platform/profilestore.h"
#include "platform/programlocation.h"

#include <QCoreApplication>

ui::StartupSettings InstalledDesktop::startupSettings()
{
    // The fourth setting is left unset, and the exit callback ends the event loop with status 0.
    return {platform::UserProfilePath(),       platform::ProgramFilePath(),
            platform::ProgramFolder(),         std::nullopt,
            [] { QCoreApplication::exit(0); }, platform::UserStateFolder()};
}
