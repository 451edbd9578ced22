/*
 * Decides when to ask for a rating and records the answer. Asking through promptRateUs calls both
 * checks with false and changes nothing, while an answer calls them with true, which moves the
 * marks they measure from.
 */
#include "account/account.h"
#include "core/ksi_app.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

using Answer = Account::RateUs::RateUsState;

constexpr int LEVELS_BETWEEN_PROMPTS = 10;
constexpr TimeSpan TIME_BETWEEN_PROMPTS = TimeSpan::FromDays(3);

}  // namespace

bool Account::promptRateUs() {
    const bool undecided = m_rateUs.state == Answer::NotShown || m_rateUs.state == Answer::Later;
    return undecided && CheckShowLevels(false) && CheckShowDays(false);
}

bool Account::CheckShowLevels(bool set) {
    const int completed = CalculateCompletedLevels();
    // After a prompt at 12 completed levels, 21 is still too early and 22 is enough.
    if (completed - LEVELS_BETWEEN_PROMPTS < m_rateUs.lastPromptCompleteLevel) return false;
    if (set) m_rateUs.lastPromptCompleteLevel = completed;
    return true;
}

bool Account::CheckShowDays(bool set) {
    const DateTime now = ksi::App::timeUTC();
    // A gap of exactly three days is enough.
    if (now - m_rateUs.lastPromptDate < TIME_BETWEEN_PROMPTS) return false;
    if (set) m_rateUs.lastPromptDate = now;
    return true;
}

void Account::RateUs_Rated() { AnswerRatePrompt(Answer::Rated, KS_STAT::OnRateUs_Rated); }

void Account::RateUs_Later() { AnswerRatePrompt(Answer::Later, KS_STAT::OnRateUs_Later); }

void Account::RateUs_Never() { AnswerRatePrompt(Answer::Never, KS_STAT::OnRateUs_Never); }

void Account::AnswerRatePrompt(Answer answer, void (*report)(int promptNumber, bool levels, bool days)) {
    m_rateUs.state = answer;
    m_rateUs.promptNumber = SaturatingAdd(m_rateUs.promptNumber, 1);
    // The checks are separate statements so that both run; joined with &&, a failed level check
    // would keep the date from being updated.
    const bool levels = CheckShowLevels(true);
    const bool days = CheckShowDays(true);
    report(m_rateUs.promptNumber, levels, days);
}

}  // namespace ks
