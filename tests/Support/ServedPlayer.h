// A player whose content server is a loopback server, served between its frames.
#pragma once

#include "Download/LoopbackServer.h"
#include "Support/Player.h"

namespace quintrel {

class ServedPlayer : public Player {
public:
    ServedPlayer(Save save, LoopbackServer& server, std::filesystem::path folder)
        : Player(std::move(save), {.WaitForStart = false,
                                   .ContentServer = server.Url() + "/Quintrel/",
                                   .DataFolder = std::move(folder)}),
          mServer(server) {
        WaitForStart();
    }

protected:
    void AfterFrame() override {
        Player::AfterFrame();
        mServer.Serve();
    }

private:
    LoopbackServer& mServer;
};

}  // namespace quintrel
