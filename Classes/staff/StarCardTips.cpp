// The star card's detail tip: base information, the three pages, the attribute table and the confirmations.
#include "staff/StarCardTips.h"

#include <cstdio>
#include <cstdlib>

#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "staff/StaffNotifications.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"

namespace {

// White marks names, cyan current values and the description; green marks a price that can be met
// or a gain, red a shortfall.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kCyan(72, 242, 242);
const engine::Color3B kGreen(77, 255, 77);
const engine::Color3B kRed(240, 38, 38);

constexpr int kAttributeCount = 6;
constexpr int kMaterialSlots = 3;

// The six attributes in their fixed order: the name shown, and whether the value is a percentage.
struct Attribute {
    const char* name;
    bool percent;
};
// Entry n - 1 describes the attribute stored under key n in a row's attributes, so the order here
// must follow those keys.
constexpr Attribute kAttributes[kAttributeCount] = {
    {"奢华度", false}, {"客流量", false}, {"小费收入", true}, {"快速扩容", false}, {"魅力", false}, {"幸运", false},
};

// Break confirmations by rank, with the colour markup of the colour box.
constexpr const char* kBreakTexts[] = {
    "是否拆分星卡  <o>255,255,255</o>[普通] %s<reset> ?",
    "是否拆分星卡  <o>40,222,132</o>[精华] %s<reset> ?",
    "是否拆分星卡  <o>88,67,255</o>[稀有] %s<reset> ?",
    "是否拆分星卡  <o>255,220,0</o>[传说] %s<reset> ?",
};

// A missing layer, an unused tag or a node of another type all give null, which show and setText
// ignore. The page code can therefore address labels by tag without checking each one.
engine::LabelTTF* labelIn(engine::Node* layer, int tag) {
    return layer ? dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(tag)) : nullptr;
}

void show(engine::LabelTTF* label, const std::string& text, const engine::Color3B& colour) {
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// The value text of attribute n of a row, or null.
const engine::String* attributeOf(const StarCardConfig* row, int n) {
    // The attributes are looked up by integer key, 1 to 6. A null row is accepted because there
    // may be no next level to compare with.
    if (!row || !row->attributes) return nullptr;
    return dynamic_cast<const engine::String*>(row->attributes->objectForKey(static_cast<std::intptr_t>(n)));
}

// The arguments pass through C varargs, so strings must be given as c_str(). A result longer than
// 255 bytes is cut.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Null or an object that is not a string becomes an empty code.
std::string codeOf(const engine::Ref* object) {
    const auto* text = dynamic_cast<const engine::String*>(object);
    return text ? text->getString() : std::string();
}

// A new code text holding one extra reference, which the logic's level-up and quality rise give up.
engine::String* handedCode(const std::string& code) {
    engine::String* text = engine::String::create(code);
    text->retain();
    return text;
}

}  // namespace

StarCardTips::StarCardTips() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // The four names are the ones confirm gives to its boxes. The card's code arrives as the
    // notification's object, so the handlers work from that and not from m_card.
    centre->addObserver(this, callfuncO_selector(StarCardTips::callback_levelUp), kLevelUpOk, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardTips::callback_typeUp), kTypeUpOk, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardTips::callback_CoinsTypeUp), kCoinsTypeUpOk, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardTips::callback_break), kBreakOk, nullptr);
}

StarCardTips::~StarCardTips() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

StarCardTips* StarCardTips::create() { return engine::createAutoreleased<StarCardTips>(); }

void StarCardTips::onEnter() {
    // The dim layer is added to the parent, which is already set when onEnter runs.
    TipWin::onEnter();
    CreateBlackLayer();
}

bool StarCardTips::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void StarCardTips::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The flag turns true with the first attribute table, so a tap cannot close the tip before a
    // card is shown.
    if (!m_attributesShown || !touch) return;
    if (!GlobalDrawing::touchInNode(m_background.get(), touch->getLocation())) btn_btn_Close(nullptr, 0);
}

engine::SEL_CCControlHandler StarCardTips::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // The strings are the selector names the layout asks for; a renamed method must keep its
    // string.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"btn_btn_Close", cccontrol_selector(StarCardTips::btn_btn_Close)},
                       {"on_btn_LevelUp", cccontrol_selector(StarCardTips::on_btn_LevelUp)},
                       {"on_btn_LevelupOK", cccontrol_selector(StarCardTips::on_btn_LevelupOK)},
                       {"on_btn_TypeupOK", cccontrol_selector(StarCardTips::on_btn_TypeupOK)},
                       {"on_btn_CoinsTypeupOK", cccontrol_selector(StarCardTips::on_btn_CoinsTypeupOK)},
                       {"on_btn_Break", cccontrol_selector(StarCardTips::on_btn_Break)}});
}

bool StarCardTips::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Members the layout assigns to another target are refused, so a like-named node cannot
    // overwrite one of these fields.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Title", m_title)
                            .add("lab_Name", m_name)
                            .add("img_Quality", m_quality)
                            .add("lay_Attr", m_attr)
                            .add("lay_Description", m_descriptionPage)
                            .add("lab_Description", m_description)
                            .add("btn_LevelUp", m_levelUp)
                            .add("lay_LevelUp", m_levelUpPage)
                            .add("lab_StarValue", m_starValue)
                            .add("btn_LevelupOK", m_levelUpOk)
                            .add("lay_TypeUp", m_typeUpPage)
                            .add("lab_CoinsCount", m_coins)
                            .add("btn_TypeupOK", m_typeUpOk)
                            .add("btn_CoinsTypeupOK", m_coinsTypeUpOk)
                            .add("img_TipsBackground", m_background),
                        memberName, node);
}

// ---- showing a card ----

void StarCardTips::setSelectCard(StarCard* card) {
    // A card without its row has no name, level or attributes to show.
    if (!card || !card->config) {
        engine::log(engine::LogLevel::Warn, "没有找到卡牌!");
        return;
    }
    m_card = card;
    setCardBaseInfo();
    setType(kDescription);
}

void StarCardTips::setCardBaseInfo() {
    if (!m_card || m_page != kDescription) return;
    const StarCardConfig* row = m_card->config;
    setText(m_name.get(), row->name);
    const int rank = m_card->rank;
    if (m_quality) {
        // A rank out of range hides the badge, as no frame name could be built for it.
        const bool known = rank >= StarCard::kMinRank && rank <= StarCard::kMaxRank;
        m_quality->setVisible(known);
        if (known) GlobalDrawing::changeSpriteWithPlist(format("img_Card_Type_%d.png", rank), m_quality.get());
    }
    // Every star is set on each call, lit or dark, so nothing remains from a card shown before. A
    // row of level 3 lights stars 1 to 3 and darkens the others.
    for (int i = 1; i <= StarCard::kMaxLevel; ++i) {
        auto* star = m_title ? dynamic_cast<engine::Sprite*>(m_title->getChildByTag(i)) : nullptr;
        GlobalDrawing::changeSpriteWithPlist(i <= row->lv ? "img_Star_Highlight.png" : "img_Star_Dark.png", star);
    }
}

void StarCardTips::setType(int page) {
    if (!m_card) return;
    m_page = page;
    setShown(m_descriptionPage.get(), page == kDescription);
    setShown(m_levelUpPage.get(), page == kLevelUp);
    setShown(m_typeUpPage.get(), page == kTypeUp);
    // The buttons are first set by page alone; the page functions below may then disable one for
    // lack of means. Run the other way round, these lines would enable it again.
    setEnabled(m_levelUp.get(), page == kDescription);
    setEnabled(m_levelUpOk.get(), page == kLevelUp);
    setEnabled(m_typeUpOk.get(), page == kTypeUp);
    setEnabled(m_coinsTypeUpOk.get(), page == kTypeUp);
    if (page == kDescription) setCardDescription();
    if (page == kLevelUp) setCardLevelUpInfo();
    if (page == kTypeUp) setCardTypeUpInfo();
    // This comes last on each page change because the table's columns depend on m_page.
    setCardAttribute();
}

void StarCardTips::setCardDescription() {
    if (m_description) {
        m_description->setString(m_card->config->lang);
        m_description->setFontName("Helvetica");
        m_description->setColor(kCyan);
    }
    // At top level and top rank nothing is left to raise, so the button that setType has just
    // enabled is turned off again.
    if (m_card->level == StarCard::kMaxLevel && m_card->rank == StarCard::kMaxRank) {
        setEnabled(m_levelUp.get(), false);
        return;
    }
    // One button serves two steps: below the top level it opens the level-up page, at the top
    // level the quality page. The art chosen here must agree with the test in on_btn_LevelUp.
    const bool top = m_card->level == StarCard::kMaxLevel;
    GlobalDrawing::changeButtonWithPlist(top ? "btn_StarCard_Normal_Qualityup_1.png" : "btn_StarCard_Levelup_1.png",
                                         m_levelUp.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(top ? "btn_StarCard_Normal_Qualityup_2.png" : "btn_StarCard_Levelup_2.png",
                                         m_levelUp.get(), engine::kControlStateHighlighted);
}

void StarCardTips::setCardLevelUpInfo() {
    const StarCardConfig* row = m_card->config;
    // Starlight alone decides whether the button works, and an exact match is enough: 300 owned
    // against a price of 300 passes. Short materials only show red.
    const bool enough = GlobalPlayers::get()->ownPlayer.res.starlight >= row->starlight;
    show(m_starValue.get(), format("%d", row->starlight), enough ? kGreen : kRed);
    setEnabled(m_levelUpOk.get(), enough);
    showMaterials(m_levelUpPage.get(), row->item.get());
}

void StarCardTips::setCardTypeUpInfo() {
    const StarCardRankConfig* rankRow = m_card->rankConfig;
    if (!rankRow) {
        // Without the rank's row there is no price to show or to confirm.
        setText(m_coins.get(), "");
        // A null list blanks all three slots, which clears what an earlier card left there.
        showMaterials(m_typeUpPage.get(), nullptr);
        setEnabled(m_typeUpOk.get(), false);
        setEnabled(m_coinsTypeUpOk.get(), false);
        return;
    }
    // The comparison picks only the colour; both confirm buttons keep the state setType gave them.
    const bool enough = GlobalPlayers::get()->ownPlayer.res.coins >= rankRow->coins;
    show(m_coins.get(), format("%d", rankRow->coins), enough ? kGreen : kRed);
    showMaterials(m_typeUpPage.get(), rankRow->item.get());
}

void StarCardTips::showMaterials(engine::Layer* page, const engine::Array* materials) {
    PlayerLogic* player = PlayerLogic::create();
    ConfigLogic* config = ConfigLogic::create();
    for (int n = 1; n <= kMaterialSlots; ++n) {
        engine::LabelTTF* name = labelIn(page, 10 + n);
        engine::LabelTTF* count = labelIn(page, 20 + n);
        // Slot n reads entry n - 1. A list of two leaves slot 3 without an entry, and its labels
        // are blanked instead of keeping old text.
        const auto* entry = materials && static_cast<unsigned int>(n) <= materials->count()
                                ? dynamic_cast<const engine::Dictionary*>(materials->objectAtIndex(n - 1))
                                : nullptr;
        if (!entry) {
            setText(name, "");
            setText(count, "");
            continue;
        }
        const std::string& code = ReplyValues::text(entry, "code");
        const int need = ReplyValues::integer(entry, "num");
        const ItemObj* item = player->getItemByCode(code);
        // An item the player does not have counts as 0, so a need of 5 reads "[ 0 / 5 ]" in red.
        const int owned = item ? item->num : 0;
        const Lang* lang = config->getLangByCode(code);
        // Without a language row the raw code stands in for the name.
        setText(name, format("材料%d：%s", n, (lang ? lang->name : code).c_str()));
        show(count, format("[ %d / %d ]", owned, need), owned >= need ? kGreen : kRed);
    }
}

// ---- the attribute table ----

void StarCardTips::setCardAttrInfo() {
    const StarCardConfig* row = m_card->config;
    // A null next row leaves each entry without a rise, so the table then holds current values
    // only.
    const StarCardConfig* next = m_card->getNextLvConfig();
    // Rows with both a current value and a rise are gathered apart from rows with just one of
    // them, so that the full rows can come first.
    std::vector<AttributeRow> both, one;
    for (int n = 1; n <= kAttributeCount; ++n) {
        const Attribute& attribute = kAttributes[n - 1];
        AttributeRow entry{{1, attribute.name}};
        const engine::String* now = attributeOf(row, n);
        // The percent sign goes in as an argument, which spares escaping it in the pattern: "15"
        // becomes "+15%" for the tip income and "+15" for the others.
        if (now)
            entry[2] = attribute.percent ? format("+%s%s", now->getCString(), "%") : format("+%s", now->getCString());
        if (const engine::String* then = attributeOf(next, n)) {
            // The rise is the next level's value less the current one, a missing current value
            // counting as 0. From "10" to "15" gives "+5"; a new attribute of "8" gives "+8".
            const int rise = std::atoi(then->getCString()) - (now ? std::atoi(now->getCString()) : 0);
            entry[3] = attribute.percent ? format("+%d%s", rise, "%") : format("+%d", rise);
        }
        // Each count is 0 or 1. An attribute with neither part lands in no list and takes up no
        // line.
        const std::size_t parts = entry.count(2) + entry.count(3);
        if (parts == 2) both.push_back(entry);
        if (parts == 1) one.push_back(entry);
    }
    // Within each group the fixed attribute order holds. If attributes 1 and 4 have both parts and
    // 2 has only one, the lines read 1, 4, 2.
    m_rows = both;
    m_rows.insert(m_rows.end(), one.begin(), one.end());
    m_attributesShown = true;
}

void StarCardTips::setCardAttribute() {
    setCardAttrInfo();
    for (int s = 1; s <= kAttributeCount; ++s) {
        engine::LabelTTF* name = labelIn(m_attr.get(), 10 + s);
        engine::LabelTTF* value = labelIn(m_attr.get(), 20 + s);
        engine::LabelTTF* rise = labelIn(m_attr.get(), 30 + s);
        // All three labels are cleared before anything is written, because the branches below fill
        // different columns and text from the previous page would otherwise remain.
        setText(name, "");
        setText(value, "");
        setText(rise, "");
        if (static_cast<std::size_t>(s) > m_rows.size()) continue;
        const AttributeRow& row = m_rows[static_cast<std::size_t>(s - 1)];
        const bool hasNow = row.count(2) != 0;
        const bool hasRise = row.count(3) != 0;
        // The description page shows current values alone. A row that has only a rise leaves its
        // line blank here.
        if (m_page == kDescription) {
            if (!hasNow) continue;
            show(name, row.at(1), kWhite);
            show(value, row.at(2), kCyan);
        } else if (hasRise && !hasNow) {
            // An attribute the next level adds.
            show(name, row.at(1), kGreen);
            // With no current value the rise is the whole value, so it goes in the value column
            // and the rise column stays empty.
            show(value, row.at(3), kGreen);
        } else {
            show(name, row.at(1), kWhite);
            // A current value that the next level does not list is shown with an empty rise.
            show(value, hasNow ? row.at(2) : std::string(), kCyan);
            show(rise, hasRise ? row.at(3) : std::string(), kGreen);
        }
    }
}

// ---- buttons and confirmations ----

void StarCardTips::btn_btn_Close(engine::Ref*, engine::ControlEvent) {
    close();  // may release this; nothing of it is touched after
}

void StarCardTips::closing() {
    // The dim layer is a child of the tip's parent, not of the tip, so it would stay on the screen
    // if it were not removed here.
    if (m_dim) m_dim->removeFromParentAndCleanup(true);
    // The older collection window freezes its strip while a tip is open.
    engine::NotificationCenter::getInstance()->postNotification(StaffNotifications::kStarcardTipClose, nullptr);
}

void StarCardTips::on_btn_LevelUp(engine::Ref*, engine::ControlEvent) {
    if (!m_card) return;
    // A card at the top level goes on to the quality page, any other to the level-up page.
    // setCardDescription has already disabled the button for a card that can do neither.
    setType(m_card->level == StarCard::kMaxLevel ? kTypeUp : kLevelUp);
}

void StarCardTips::confirm(const std::string& text, const char* okName, bool coloured) {
    // The code travels with the box as a string of its own and comes back to the callback when OK
    // is pressed. Callers check m_card first, as it is read here without a test.
    auto* request = CommonMessage::createWithMessage(text, okName, "", engine::String::create(m_card->code));
    if (coloured) GlobalWindows::showColorMessageBox(request);
    else GlobalWindows::showMessageBox(request);
}

void StarCardTips::on_btn_LevelupOK(engine::Ref*, engine::ControlEvent) {
    if (m_card) confirm("是否消耗指定材料升级星卡?", kLevelUpOk, false);
}

void StarCardTips::on_btn_TypeupOK(engine::Ref*, engine::ControlEvent) {
    if (m_card) confirm("是否消耗指定材料突破星卡?", kTypeUpOk, false);
}

void StarCardTips::on_btn_CoinsTypeupOK(engine::Ref*, engine::ControlEvent) {
    if (!m_card) return;
    // This is the cash price for the card, asked from the logic when the box opens; it is separate
    // from the coins shown on the page.
    const int cash = StarCardLogic::create()->getQualityNeedCash(m_card->code);
    confirm(format("是否消耗 %d金币 对 星卡-[%s] 进行突破?", cash, m_card->config->name.c_str()), kCoinsTypeUpOk,
            false);
}

void StarCardTips::on_btn_Break(engine::Ref*, engine::ControlEvent) {
    if (!m_card) return;
    const int rank = m_card->rank;
    // The check keeps rank - 1 inside kBreakTexts; rank 3, for example, reads index 2. A card of
    // unknown rank opens no box.
    if (rank < StarCard::kMinRank || rank > StarCard::kMaxRank) return;
    // The coloured box is needed because these texts carry colour markup, unlike the other three
    // confirmations.
    confirm(format(kBreakTexts[rank - 1], m_card->config->name.c_str()), kBreakOk, true);
}

void StarCardTips::callback_levelUp(engine::Ref* code) {
    const engine::RefPtr<StarCardTips> protector(this);  // closing may drop the last other reference
    // The request goes out before the tip closes. The logic gets a new string with a reference of
    // its own to give up, so the notification's object is left untouched.
    StarCardLogic::create()->upgradeCard(handedCode(codeOf(code)));
    btn_btn_Close(nullptr, 0);
}

void StarCardTips::callback_typeUp(engine::Ref* code) {
    const engine::RefPtr<StarCardTips> protector(this);
    // The same logic call takes the way of payment as an argument; here the materials pay.
    StarCardLogic::create()->qualityUp(handedCode(codeOf(code)), StarCardLogic::kQualityByItems);
    btn_btn_Close(nullptr, 0);
}

void StarCardTips::callback_CoinsTypeUp(engine::Ref* code) {
    const engine::RefPtr<StarCardTips> protector(this);
    // The cash way has its own entry in the logic but the same hand-over of the code's extra
    // reference.
    StarCardLogic::create()->qualityUpByCash(handedCode(codeOf(code)));
    btn_btn_Close(nullptr, 0);
}

void StarCardTips::callback_break(engine::Ref* code) {
    const engine::RefPtr<StarCardTips> protector(this);
    // Unlike the level-up and quality calls, resolve is not handed an extra reference; the local
    // holder keeps the text alive during the call and lets it go afterwards.
    engine::RefPtr<engine::String> text(engine::String::create(codeOf(code)));
    StarCardLogic::create()->resolve(text.get());
    btn_btn_Close(nullptr, 0);
}

// ---- the dim layer ----

void StarCardTips::CreateBlackLayer() {
    engine::Node* parent = getParent();
    // A tip without a parent has nowhere to put the layer and goes without one.
    if (!parent) return;
    // The layer is built once; a later call only makes it visible again.
    if (!m_dim) {
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        // The layer is as large as the window, and its position undoes the parent's offset: under
        // an unscaled parent whose origin is at (100, 50) it is placed at (-100, -50).
        m_dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 215), size.width, size.height);
        // Covers the screen whatever the parent's place.
        m_dim->setPosition(parent->convertToNodeSpace(engine::Point(0, 0)));
        // Order -1 puts it beneath the tip among the parent's children, provided the tip itself
        // was added at 0 or above.
        parent->addChild(m_dim.get(), -1);
    }
    m_dim->setVisible(true);
}
