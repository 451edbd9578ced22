/*
 * Overrides the authored fields that a task's kind dictates in each of a mission's three tasks;
 * kinds without a rule keep their authored values.
 */
#include "account/catalogue/mission.h"

namespace ks {

void Mission::Init() {
    PrepareTask(_Task1);
    PrepareTask(_Task2);
    PrepareTask(_Task3);
}

void Mission::PrepareTask(Task& task) {
    if (task._Type == Task::Type::CompleteStage || task._Type == Task::Type::NoHurt) {
        task._Value = 1;
        task._InOneStage = false;
    } else if (task._Type == Task::Type::Kill_OneGrenade) {
        task._InOneStage = true;
    }
}

}  // namespace ks
