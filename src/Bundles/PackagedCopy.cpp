#include "Bundles/PackagedCopy.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Http.h"

namespace quintrel {

Routine CopyFromPackage(std::filesystem::path packaged, Files::Place cached, bool& found) {
    const auto request = App().GetHttp().Get(Http::FileUrl(packaged), {.AllowFile = true});
    while (!request->IsDone()) co_await NextFrame();
    found = request->Succeeded();
    if (!found) co_return;
    // Like a download, a copy leaves the save its room; the packaged file is opened in its place.
    if (const Status written = Files::Write(cached, request->Body()); !written)
        LogWarning("{}", written.Error());
}

}  // namespace quintrel
