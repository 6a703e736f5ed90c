// The club's five staff posts: their numbers, names and task keys, and how a post's record in the staff table reads.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

// The post a hire is for; the number is the "job" of every staffing request.
enum HireSelectType : int {
    kHireDJ = 1,
    kHireBartender = 2,
    kHireWaiter = 3,
    kHireSecurity = 4,
    kHireDancer = 5,
};

// A post's record is a dictionary of texts in the hub's staff table (Global::employeeTable, keyed by
// post number): "job", "id" ("-1" empty; a friend's id; -2, -3, -4 an assistant; a star card's code),
// "type" ("1" friend or assistant, "2" star card), "level" and "time" (end of the hire, server seconds).
class StaffPost {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 5;
    // Every post at once: the task key "empall".
    static constexpr int kAll = 6;

    static bool isPost(int job) { return job >= kFirst && job <= kLast; }
    // "DJ", "调制师", "服务员", "保安", "领舞"; "" for any other number.
    static const char* nameOf(int job);
    // "emp01" to "emp05".
    static std::string taskKey(int job);
    // The post of a task goal key: "emp01".."emp05" give 1 to 5, "empall" kAll, any other key -1.
    static int ofTaskKey(const std::string& key);

    // The post's record in the hub's staff table, or null.
    static engine::Dictionary* recordOf(int job);
    // No record, or "id" -1 (or none); nothing else of an empty post is read.
    static bool isEmpty(const engine::Dictionary* record);
    // A star card holds the post. Records loaded without a "type" are friends or assistants.
    static bool isStar(const engine::Dictionary* record);

    // What a friend or an assistant of that level adds to the club's luxury: d, the "degree" of the
    // employee row of the level (0 without a row); 2d for the assistant -4, 2d + d/2 for -3.
    static int friendLuxury(int id, int level);
    // The hire card an assistant uses up: "item13" for -2, "item14" for -3, "item36" for -4; null for
    // anyone else.
    static const char* assistantCard(int id);
};
