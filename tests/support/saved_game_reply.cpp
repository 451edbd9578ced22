/*
 * Wraps a saved game in a request that is finished from the start, so code that polls a request
 * finds its answer at the first look.
 */
#include "support/saved_game_reply.h"

namespace test {
namespace {

using Server = ks::GameServer_Azure;

class Reply : public Server::IRequest {
public:
    explicit Reply(Server::GameData savedGame) : m_savedGame(std::move(savedGame)) {}

    Server::RequestStatus status() const override { return Server::RequestStatus::Done; }
    const std::string& error() const override { return m_error; }
    // The game is given as the server's side only. gameData() stays null and there are no
    // products, so a caller has nothing else to take from this reply.
    const Server::GameData* serverGameData() const override { return &m_savedGame; }
    const Server::GameData* gameData() const override { return nullptr; }
    std::vector<Server::Product> serverProducts() const override { return {}; }
    void RemoveServerProduct(const Server::Product& /*product*/) override {}

private:
    Server::GameData m_savedGame;
    std::string m_error;
};

}  // namespace

Server::RequestPtr SavedGameReply(Server::GameData savedGame) { return std::make_shared<Reply>(std::move(savedGame)); }

}  // namespace test
