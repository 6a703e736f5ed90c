// One reel of the legacy party's slot machine: a strip of twelve symbol cells that speeds up, runs, slows down and settles on a target.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

// Holds a reel's motion as a displacement, a speed and a phase, advanced by a scheduled step while
// stop is false. A parent sets the limits, starts a run with a target and polls getstop to learn
// that the reel stands. Flashing is meant for a standing reel and relies on the target of the last
// run.
class SlotMachineLayer : public engine::Node {
public:
    static constexpr int kCellCount = 12;
    static constexpr int kFirstCellTag = 98743;
    static constexpr int kExtraCellTag = 246810;
    static constexpr float kStartSpeed = 6.0f;
    static constexpr float kSpeedChange = 2.1f;
    static constexpr float kCrawlAfter = 10.0f;
    static constexpr float kQuickFullSpeed = 3.5f;
    // Longer than kCrawlAfter, so a run without quick stop goes from full speed straight into the
    // crawl.
    static constexpr float kFullSpeed = 10.5f;

    static SlotMachineLayer* createWithHeight(int height);
    bool init() override;

    virtual int& getm_count() { return m_count; }
    virtual int& getm_perH() { return m_perH; }
    // The reference lets a caller change the direction, but nothing is repositioned until a later
    // step.
    virtual bool& getis_up() { return is_up; }
    virtual float& getdisplacementY() { return displacementY; }
    virtual int& getstarIndex() { return starIndex; }
    virtual engine::Point get_start_cp() const { return start_cp; }
    virtual void set_start_cp(const engine::Point& base);
    virtual bool getstop() const { return stop; }
    virtual void setstop(bool standing) { stop = standing; }

    // Starts or restarts a run at phase 0 towards the target (the roll time goes on).
    void startRoll_aout_stop(int target);
    void atIndex(int index);
    void step(float dt);
    void updat_Speed(float dt);
    void playSound(float dt);
    void updateVisible(int index);
    void setIndexVisible(int index, bool visible);
    void _flash(bool reset);
    void daStop() { _flash(true); }
    static float myABS(float value) { return value < 0 ? -value : value; }

    void setMaxSpeed(float speed) { m_maxSpeed = speed; }
    void setQuickStop(bool quick) { m_quickStop = quick; }
    float getSpeed() const { return m_speed; }
    int getPhase() const { return m_phase; }
    int getTarget() const { return m_target; }
    float getRollTime() const { return m_rollTime; }
    bool isFlashLit() const { return m_flashLit; }

    // "lhj_0<number>.png": symbols 15 to 20, their lit forms 24 to 29.
    static engine::Node* symbolCell(int number);

private:
    int m_count = kCellCount;
    int m_perH = 58;
    bool is_up = false;
    // Zero or negative; a downward run keeps it above minus six cells.
    float displacementY = 0;
    int starIndex = 0;
    engine::Point start_cp;
    bool stop = true;

    float m_maxSpeed = 23;
    float m_speed = kStartSpeed;
    float m_phaseTime = 0;
    // 0 speeds up, 1 holds full speed, 2 slows down, 3 looks for the target.
    int m_phase = 0;
    // Cells the strip is shifted by at rest, 0 to 5; the cell shown in the middle is one higher.
    int m_target = 0;
    int m_flashCount = 0;
    bool m_flashLit = false;
    float m_lastDisplacement = 0;
    float m_soundTime = 0;
    bool m_quickStop = false;
    float m_rollTime = 0;
    int m_height = 0;
};
