/*
 * Shows the tasks of a mission as cards with an icon, a progress bar and a goal in up to three
 * lines of text. Widget_Mission builds a Widget_MissionTask for each of the task indices 0 to 2,
 * and each one reads its own task and count from the shared MissionState. DescribeGoal gives the
 * wording, and CreateLines chooses the places by the number of lines.
 */
#include "menu/cards/mission_cards.h"

#include <fmt/format.h>

#include "account/profile/mission_state.h"
#include "engine/math/scalar.h"

namespace {

using Task = ks::Mission::Task;
using Lines = std::vector<std::string>;

Lines DescribeGoal(const Task& task) {
    const int count = task._Value;
    const char* plural = count == 1 ? "" : "S";
    const std::string kill = fmt::format("KILL {} ZOMBIE{}", count, plural);
    const std::string killFat = fmt::format("KILL {} FAT ZOMBIE{}", count, plural);
    // A single use leaves the number out: 1 gives USE GRENADE, 3 gives USE 3 GRENADES.
    const auto use = [count](const char* thing) {
        return count == 1 ? fmt::format("USE {}", thing) : fmt::format("USE {} {}S", count, thing);
    };

    using enum Task::Type;
    switch (task._Type) {
        case Kill: return {kill};
        case Kill_Weapon: return {kill, "WITH WEAPON"};
        case Kill_Headshot: return {fmt::format("DO {}", count), fmt::format("HEAD SHOT{}", plural)};
        case Kill_Grenade: return {kill, "WITH GRENADE"};
        case Run: return {fmt::format("SURVIVE {} M", count)};
        case CompleteStage: return {fmt::format("REACH {} SAFE PLACE{}", count, plural)};
        case NoHurt: return {"COMPLETE STAGE", "NOT WOUNDED"};
        case Kill_OneGrenade: return {kill, "WITH ONE GRENADE"};
        case Use_Grenade: return {use("GRENADE")};
        case Use_Medkit: return {use("MEDKIT")};
        case Kill_Fat: return {killFat};
        case Kill_Weapon_Fat: return {killFat, "WITH WEAPON"};
        case Kill_Grenade_Fat: return {killFat, "WITH GRENADE"};
        case CollectFood: return {fmt::format("COLLECT {} FOOD BOX{}", count, count == 1 ? "" : "ES")};
    }
    // A type without a case gives no lines, and the card then shows no goal text.
    return {};
}

}  // namespace

void Widget_MissionTask::Init(const ks::MissionState* mission, int taskIndex, const ui::InspectorPos& pos,
                              const ui::Rect& parent, ui::Layer* layer) {
    const Task* task = mission ? mission->GetTask(taskIndex) : nullptr;
    if (!task || !InitWidget(pos, parent, layer)) return;
    // Kills with one grenade cannot add up over time, so until the task is complete the card shows
    // 1 left and an empty bar.
    const bool allAtOnce = task->_Type == Task::Type::Kill_OneGrenade;

    float fill = 1;
    if (mission->IsTaskComplete(taskIndex)) {
        CreateImage(_DoneTaskIcon);
        CreateImage(_CheckTaskIcon);
    } else {
        const int done = mission->taskValues()[taskIndex];
        CreateImage(_TaskIcon);
        CreateText(std::to_string(allAtOnce ? 1 : task->_Value - done), _NumberLeft);
        // With 5 of 20 done the number is 15 and the bar a quarter full. A target of zero or less
        // would make the division meaningless, so the bar stays empty.
        fill = allAtOnce || task->_Value <= 0 ? 0 : static_cast<float>(done) / static_cast<float>(task->_Value);
    }
    const engine::Ref<ui::Image> bar = CreateImage(_Progress);
    const ui::Rect whole = bar->rect();
    // The bar is created at full width and then cut from the right. The clamp keeps it within that
    // width when the count exceeds the target.
    bar->SetRect({whole.x, whole.y, whole.width * engine::Clamp01(fill), whole.height});

    Lines lines = DescribeGoal(*task);
    // One grenade already implies one run, so the line would say nothing new.
    if (task->_InOneStage && !allAtOnce) lines.emplace_back("IN ONE RUN");
    CreateLines(lines);
}

void Widget_MissionTask::CreateLines(const Lines& lines) const {
    // A single line takes the middle of the three places. DescribeGoal returns two lines at most
    // and Init adds one, so there are never more than three; a fourth would index past the end of
    // places.
    const std::vector<ui::InspectorPos> places = lines.size() == 3
                                                     ? std::vector{_TaskTextPos3_1, _TaskTextPos3_2, _TaskTextPos3_3}
                                                 : lines.size() == 2 ? std::vector{_TaskTextPos2_1, _TaskTextPos2_2}
                                                                     : std::vector{_TaskTextPos3_2};
    for (std::size_t i = 0; i < lines.size(); ++i) CreateText(lines[i], places[i]);
}

void Widget_Mission::Init(const ks::MissionState* mission, const ui::InspectorPos& pos, const ui::Rect& parent,
                          ui::Layer* layer) {
    if (!mission || !InitWidget(pos, parent, layer)) return;
    CreateText(std::to_string(mission->rank()), _MissionNumber);
    CreateWidget(_MissionTaskWidget, _Task1Pos, mission, 0);
    CreateWidget(_MissionTaskWidget, _Task2Pos, mission, 1);
    CreateWidget(_MissionTaskWidget, _Task3Pos, mission, 2);
}

void Widget_MissionComplete::Init(const ks::MissionState* mission, const ui::InspectorPos& pos, const ui::Rect& parent,
                                  ui::Layer* layer) {
    if (mission && InitWidget(pos, parent, layer))
        CreateText(fmt::format("New rank {}", mission->missionNumber() + 1), _MissionNumber);
}
