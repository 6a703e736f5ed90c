// The older download window: versions, change notes, the download state, speed and progress, and a countdown.
#include "login/UIVersionUpdate.h"

#include <cmath>

#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/FileUtils.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Runs the download window as a display that others feed and that refreshes itself once a frame.
// The layout loader binds the nodes by name, onEnter then builds the progress bar and starts the
// frame updates, and update copies the stored state text, speed, countdown, versions and notes
// into whichever nodes were bound. The button and an expired countdown both end in startDownload,
// whose started flag lets the queue begin a single time. Notes and versions are consumed when
// shown, while state text and speed are written again each frame. Nodes the layout did not supply
// are skipped.
UIVersionUpdate* UIVersionUpdate::create() { return engine::createAutoreleased<UIVersionUpdate>(); }

bool UIVersionUpdate::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool UIVersionUpdate::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Finds a label by its layout name, comparing characters and not pointers. The result is null both
// for an unknown name and for a label the layout never bound; member itself must not be null.
engine::LabelTTF* UIVersionUpdate::label(const char* member) const {
    const std::string_view name(member);
    if (name == "m_pCurrentVersionLabel") return m_currentVersion.get();
    if (name == "m_pHighVersionLabel") return m_highVersion.get();
    if (name == "m_pDownloadStateLabel") return m_downloadState.get();
    if (name == "m_pDownloadSpeedLabel") return m_downloadSpeed.get();
    if (name == "m_pAutoDownloadTimeLabel") return m_autoDownloadTime.get();
    if (name == "m_desc") return m_desc.get();
    if (name == "updateLabel") return m_updateLabel.get();
    return nullptr;
}

void UIVersionUpdate::onEnter() {
    engine::Layer::onEnter();
    // This label lends its font name and size to the notes through noteFont, so it stays bound but
    // unseen.
    if (m_updateLabel) m_updateLabel->setVisible(false);
    if (m_scrollView && m_scrollView->getContainer()) m_noteContainer = m_scrollView->getContainer();
    // The bar is built from the layout's own picture, and the check on m_progressBar keeps a
    // second entry from adding another bar to the same parent.
    if (m_progressSprite && m_progressParent && !m_progressBar) {
        engine::Sprite* picture =
            engine::Sprite::createWithTexture(m_progressSprite->getTexture(), m_progressSprite->getTextureRect());
        if (!picture) picture = engine::Sprite::create();
        m_progressBar = engine::ProgressTimer::create(picture);
        if (m_progressBar) {
            m_progressBar->setType(engine::ProgressTimerType::Bar);
            // A midpoint at x 0 with change along x alone makes the bar grow from left to right at
            // full height; at 50 percent the left half shows.
            m_progressBar->setMidpoint(engine::Point(0, 0));
            m_progressBar->setBarChangeRate(engine::Point(1, 0));
            m_progressBar->setScale(1);
            m_progressBar->setPosition(m_progressSprite->getPosition());
            m_progressParent->addChild(m_progressBar.get());
        }
        // The bar now stands at the same position, so the full picture would otherwise show behind
        // it and hide the progress.
        m_progressSprite->setVisible(false);
    }
    if (m_autoDownloadTime) m_autoDownloadTime->setString(std::to_string(kCountdownSeconds));
    if (m_downloadSpeed) m_downloadSpeed->setString("");
    // Has to follow the creation of the bar, since setDownloadProgressTimer does nothing without
    // one.
    setDownloadProgressTimer(0);
    if (m_hdIcon) m_hdIcon->setVisible(Global::instance()->highDefinition);
    scheduleUpdate();
}

void UIVersionUpdate::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void UIVersionUpdate::update(float) {
    if (m_downloadState) m_downloadState->setString(m_stateText);
    if (m_downloadSpeed) m_downloadSpeed->setString(std::to_string(m_speed) + " kb/s");
    // countDown stops at 0, which is the value that starts the download here. startDownload then
    // sets -1, so this block is skipped from the next frame on and countDown leaves the value
    // alone.
    if (m_countdown >= 0) {
        if (m_autoDownloadTime) m_autoDownloadTime->setString(std::to_string(m_countdown) + " ");
        if (m_countdown == 0 && !m_started) startDownload();
    }
    if (m_notes) {
        // The local reference keeps the array alive while the member is cleared, so one setNotes
        // call builds its labels once and not again every frame.
        engine::RefPtr<engine::Array> notes = m_notes;
        m_notes = nullptr;
        createText(notes.get());
    }
    // Empty means nothing new to show: a version handed over as an empty string leaves the label's
    // present text in place.
    if (!m_newVersion.empty()) {
        if (m_highVersion) m_highVersion->setString(m_newVersion);
        m_newVersion.clear();
    }
    if (!m_installedVersion.empty()) {
        if (m_currentVersion) m_currentVersion->setString(m_installedVersion);
        m_installedVersion.clear();
    }
}

void UIVersionUpdate::onDownloadBtnClicked(engine::Ref*, engine::ControlEvent) { startDownload(); }

void UIVersionUpdate::startDownload() {
    if (m_started) return;
    // Set before the queue starts, so a later click or countdown check returns at the guard above.
    m_started = true;
    FileUtils::startDownThread();
    m_countdown = -1;
    if (m_autoDownloadTime) m_autoDownloadTime->setVisible(false);
    if (m_timeSprite) m_timeSprite->setVisible(false);
    if (m_button) m_button->setEnabled(false);
}

void UIVersionUpdate::setDownloadProgressTimer(float percentage) {
    if (m_progressBar) m_progressBar->setPercentage(percentage);
}

void UIVersionUpdate::setDesc(const std::string& text) {
    if (m_desc) m_desc->setString(text);
}

void UIVersionUpdate::setDownloadStateLabel(const std::string& text) {
    if (m_downloadState) m_downloadState->setString(text);
}

namespace {

struct NoteFont {
    std::string name;
    float size;
};

// Measuring and drawing both take their font from here, so line counts match the labels; without a
// sample label the notes fall back to Helvetica at size 20.
NoteFont noteFont(engine::LabelTTF* sample) {
    return sample ? NoteFont{sample->getFontName(), sample->getFontSize()} : NoteFont{"Helvetica", 20};
}

// Estimates wrapped lines by laying the text out on one line and dividing its width by the
// available width, rounding up. Text 450 wide in a width of 200 gives 2.25, so 3 lines. Empty text
// still takes one line, and a width of zero or less returns 1 before the division.
int linesOf(const std::string& text, const NoteFont& font, int width) {
    if (width <= 0) return 1;
    engine::RefPtr<engine::LabelTTF> probe(engine::LabelTTF::create(text, font.name, font.size));
    const float x = probe->getContentSize().width;
    return std::max(1, static_cast<int>(std::ceil(x / static_cast<float>(width))));
}

}  // namespace

// Sums the same linesOf values createText uses for each label's height, so the total matches the
// stacked labels. Entries that are not strings count for nothing, as createText skips them too,
// and a null array gives 0.
int UIVersionUpdate::getLineCountByText(engine::Array* notes, int width) const {
    const NoteFont font = noteFont(m_updateLabel.get());
    int lines = 0;
    if (!notes) return 0;
    for (engine::Ref* object : *notes)
        if (auto* note = dynamic_cast<engine::String*>(object)) lines += linesOf(note->getString(), font, width);
    return lines;
}

void UIVersionUpdate::createText(engine::Array* notes) {
    if (!notes || !m_scrollView || !m_noteContainer) return;
    const NoteFont font = noteFont(m_updateLabel.get());
    // One fixed sample sets the height of a line for all notes, whatever characters they hold.
    engine::RefPtr<engine::LabelTTF> sample(engine::LabelTTF::create("字体的高度", font.name, font.size));
    const float h = sample->getContentSize().height;
    const int w = static_cast<int>(m_scrollView->getViewSize().width);
    const float content = h * static_cast<float>(getLineCountByText(notes, w));
    const float viewHeight = m_scrollView->getViewSize().height;
    m_scrollView->setContentSize(engine::Size(static_cast<float>(w), content));
    // The y axis points up, so this offset lines up the top of the content with the top of the
    // view. Content 96 high in a view of 60 gives -36; content of 24 gives +36, which still starts
    // at the top.
    m_scrollView->setContentOffset(engine::Point(0, -(content - viewHeight)));
    float above = 0;
    for (engine::Ref* object : *notes) {
        auto* note = dynamic_cast<engine::String*>(object);
        if (!note) continue;
        const float height = h * static_cast<float>(linesOf(note->getString(), font, w));
        engine::LabelTTF* line = engine::LabelTTF::create(note->getString(), font.name, font.size,
                                                          engine::Size(static_cast<float>(w), height),
                                                          engine::TextHAlignment::Left, engine::TextVAlignment::Top);
        line->setAnchorPoint(engine::Point(0, 1));
        line->setPosition(engine::Point(0, content - above));
        m_noteContainer->addChild(line);
        above += height;
    }
}

engine::SEL_CCControlHandler UIVersionUpdate::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onDownloadBtnClicked", cccontrol_selector(UIVersionUpdate::onDownloadBtnClicked)}});
}

// Names for other targets are refused. The label names here are repeated in label(), so a renamed
// layout member has to change in both places.
bool UIVersionUpdate::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pCurrentVersionLabel", m_currentVersion)
                            .add("m_pHighVersionLabel", m_highVersion)
                            .add("m_pDownloadStateLabel", m_downloadState)
                            .add("m_pDownloadSpeedLabel", m_downloadSpeed)
                            .add("m_pAutoDownloadTimeLabel", m_autoDownloadTime)
                            .add("m_desc", m_desc)
                            .add("m_pHDIconSprite", m_hdIcon)
                            .add("m_pTimeSprite", m_timeSprite)
                            .add("m_pBtn", m_button)
                            .add("m_pScrollView", m_scrollView)
                            .add("m_pDownloadProgressTimerParent", m_progressParent)
                            .add("m_pProgressSprite", m_progressSprite)
                            .add("updateLabel", m_updateLabel),
                        memberName, node);
}
