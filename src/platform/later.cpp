/*
 * Queues callbacks with the frame they were added in; a component that is kept across scenes runs
 * them in that order from its update.
 */
#include "platform/later.h"

#include <deque>

#include "engine/host/time.h"
#include "engine/scene/game_object.h"

namespace platform {
namespace {

class AnswerPump : public engine::Component {
public:
    void Add(std::function<void()> answer) { m_waiting.push_back({engine::Time::frameCount(), std::move(answer)}); }

    void OnUpdate() override {
        // Strictly less, so an answer added in frame 10 waits for frame 11, even when another
        // answer adds it; otherwise such a chain could keep the loop running.
        while (!m_waiting.empty() && m_waiting.front().frame < engine::Time::frameCount()) {
            const std::function<void()> answer = std::move(m_waiting.front().answer);
            m_waiting.pop_front();
            answer();
        }
    }

private:
    struct Waiting {
        std::int64_t frame;
        std::function<void()> answer;
    };

    std::deque<Waiting> m_waiting;
};

}  // namespace

void Later(std::function<void()> answer) {
    static engine::Ref<AnswerPump> pump;
    if (!pump) {
        pump = &engine::GameObject::Create("@platform").AddComponent<AnswerPump>();
        pump->gameObject().KeepAcrossScenes();
    }
    pump->Add(std::move(answer));
}

}  // namespace platform
