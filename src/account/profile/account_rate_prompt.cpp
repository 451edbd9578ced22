#include "account/account.h"
#include "core/ksi_app.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

using Answer = Account::RateUs::RateUsState;

constexpr int LEVELS_BETWEEN_PROMPTS = 10;
constexpr TimeSpan TIME_BETWEEN_PROMPTS = TimeSpan::FromDays(3);

}  // namespace

bool Account::promptRateUs() const {
    const bool undecided = m_rateUs.state == Answer::NotShown || m_rateUs.state == Answer::Later;
    return undecided && enoughLevelsSincePrompt() && enoughDaysSincePrompt();
}

bool Account::enoughLevelsSincePrompt() const {
    return CalculateCompletedLevels() - LEVELS_BETWEEN_PROMPTS >= m_rateUs.lastPromptCompleteLevel;
}

bool Account::enoughDaysSincePrompt() const {
    return ksi::App::timeUTC() - m_rateUs.lastPromptDate >= TIME_BETWEEN_PROMPTS;
}

void Account::RateUs_Rated() { AnswerRatePrompt(Answer::Rated, KS_STAT::OnRateUs_Rated); }

void Account::RateUs_Later() { AnswerRatePrompt(Answer::Later, KS_STAT::OnRateUs_Later); }

void Account::RateUs_Never() { AnswerRatePrompt(Answer::Never, KS_STAT::OnRateUs_Never); }

void Account::AnswerRatePrompt(Answer answer, void (*report)(int promptNumber, bool levels, bool days)) {
    const bool levels = enoughLevelsSincePrompt();
    const bool days = enoughDaysSincePrompt();

    m_rateUs.state = answer;
    m_rateUs.promptNumber = SaturatingAdd(m_rateUs.promptNumber, 1);
    if (levels) m_rateUs.lastPromptCompleteLevel = CalculateCompletedLevels();
    if (days) m_rateUs.lastPromptDate = ksi::App::timeUTC();
    report(m_rateUs.promptNumber, levels, days);
}

}  // namespace ks
