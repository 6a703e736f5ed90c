// Local settings: fresh-install defaults, inverted switches, every key across a restart, the password's store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "data/SaveUserInfo.h"
#include "data/SettingLogic.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SecureStore.h"
#include "engine/io/UserDefault.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"

using engine::UserDefault;
using testsupport::FreshFiles;

namespace {

// Checks that local settings survive a restart and land under the right keys. SaveUserInfo reads
// and writes the stores, UserDefault for ordinary values and SecureStore for the password, while
// SettingLogic keeps the switches in memory on top of them. Most tests write, call restart so that
// nothing is answered from memory, then read back. Switches are stored inverted, 0 for on, and
// belong to a player, so login has to run before they are read.
class SaveUserInfoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
    }
    // Takes things down in the reverse order of SetUp, so the singletons go while the engine
    // fixture is still up.
    void TearDown() override {
        Singletons::resetAll();
        EngineTest::TearDown();
    }
    // Stands in for closing and reopening the game. SettingLogic is destroyed here, so a pointer
    // taken before is dead afterwards and create must be called again. Global is left alone, which
    // is why the tests log in anew.
    static void restart() {
        FreshFiles::restartStores();
        SettingLogic::destroyInstance();
    }
    // Reads the file on disk, past the stores' memory; a file that cannot be read gives the empty
    // text.
    static std::string fileText(const std::string& path) {
        return engine::FileUtils::getInstance()->getFileData(path).value_or("");
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans both.
    FreshFiles fresh;
};

// A login as the given player: the hub takes its ids, then loads its switches as the hub does (on
// when the stored value is 0, written back unchanged).
void login(int playerId) {
    // The ids come first because the loads without an argument build their keys from the current
    // player; for 42 the effect switch is read from "effect42".
    Global::instance()->ownPlayer.id = playerId;
    Global::instance()->ownUserId = "u" + std::to_string(playerId);
    SettingLogic* logic = SettingLogic::create();
    logic->setEnvEffectState(SaveUserInfo::loadByEffect() == 0);
    logic->setSECHint(SaveUserInfo::loadBySEC() == 0);
    logic->setDrinkHint(SaveUserInfo::loadByDrink() == 0);
    logic->setFriendHint(SaveUserInfo::loadByFriendLogin() == 0);
}

}  // namespace

// Separates the settings that have their value before any login from the four switches that a
// login loads.
TEST_F(SaveUserInfoTest, FreshInstallDefaults) {
    EXPECT_EQ(SaveUserInfo::loadServerID(), -1);
    EXPECT_EQ(SaveUserInfo::loadServerName(), "推荐服务器");
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "0.0.0");
    EXPECT_EQ(SaveUserInfo::loadUser(), "");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "");
    EXPECT_EQ(SaveUserInfo::loadOwnerPartyId(), 0);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex("u1001"), 0);
    EXPECT_EQ(SaveUserInfo::getGuideState(1001), 0);
    EXPECT_EQ(SaveUserInfo::loadHeadName(1001), "");
    EXPECT_FALSE(SaveUserInfo::getSinaWB() || SaveUserInfo::getTXWB() || SaveUserInfo::getQQSpace() ||
                 SaveUserInfo::getWX());

    SettingLogic* logic = SettingLogic::create();
    EXPECT_TRUE(logic->getMusicFriendState());
    EXPECT_TRUE(logic->getMusicPartyState());
    EXPECT_EQ(logic->getLightness(), 0.0f);
    EXPECT_TRUE(logic->getMoneyAnimState());
    // No key exists yet, so the loads give 0, and 0 means on.
    login(1001);
    EXPECT_TRUE(logic->getEnvEffectState());
    EXPECT_TRUE(logic->getSECHint());
    EXPECT_TRUE(logic->getDrinkHint());
    EXPECT_TRUE(logic->getFriendHint());
}

TEST_F(SaveUserInfoTest, StoredSwitchesAreInvertedAndLoadBackAfterARestart) {
    // Pointers to the setter and getter let one loop run the same steps for four switches.
    struct Case {
        const char* prefix;
        void (SettingLogic::*set)(bool);
        bool (SettingLogic::*get)() const;
    };
    const Case cases[] = {
        {"effect", &SettingLogic::setEnvEffectState, &SettingLogic::getEnvEffectState},
        {"sec", &SettingLogic::setSECHint, &SettingLogic::getSECHint},
        {"drink", &SettingLogic::setDrinkHint, &SettingLogic::getDrinkHint},
        {"friendlogin", &SettingLogic::setFriendHint, &SettingLogic::getFriendHint},
    };
    for (const Case& c : cases) {
        const std::string key = std::string(c.prefix) + "42";
        login(42);
        (SettingLogic::create()->*c.set)(false);
        // The default of -5 is never a stored value, so a missing key cannot pass for 0 or 1.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(key, -5), 1) << key;
        restart();
        // The login reads 1, turns it into off and writes 1 back; the check after it shows that
        // this round trip does not flip the value.
        login(42);  // the next login
        EXPECT_FALSE((SettingLogic::create()->*c.get)()) << key;
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(key, -5), 1) << key;

        (SettingLogic::create()->*c.set)(true);
        restart();
        // Read before the login, so the 0 can only come from the earlier setter and not from the
        // login writing back.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(key, -5), 0) << key;
        login(42);
        EXPECT_TRUE((SettingLogic::create()->*c.get)()) << key;
    }
    // The memory-only fields never reach the store.
    SettingLogic::create()->setMusicFriendState(false);
    SettingLogic::create()->setLightness(0.5f);
    restart();
    EXPECT_TRUE(SettingLogic::create()->getMusicFriendState());
    EXPECT_EQ(SettingLogic::create()->getLightness(), 0.0f);
}

// Saves first, restarts once, then reads back. The password contains quotes, an ampersand and an
// angle bracket, which must come through the store's file unchanged.
TEST_F(SaveUserInfoTest, EveryKeyReadsBackAfterARestart) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("player01", "s3cret&<\"'"));
    ASSERT_TRUE(SaveUserInfo::saveOwnerPartyId(777));
    ASSERT_TRUE(SaveUserInfo::saveGuideIndex("u1001", 7));
    ASSERT_TRUE(SaveUserInfo::setGuideState(1001, 101));
    ASSERT_TRUE(SaveUserInfo::saveWithSEC(1001, 1));
    ASSERT_TRUE(SaveUserInfo::saveWithDrink(1001, 1));
    ASSERT_TRUE(SaveUserInfo::saveWithEffect(1001, 1));
    ASSERT_TRUE(SaveUserInfo::saveWithFriendLogin(1001, 1));
    ASSERT_TRUE(SaveUserInfo::saveShareType(1, true));
    ASSERT_TRUE(SaveUserInfo::saveShareType(2, true));
    ASSERT_TRUE(SaveUserInfo::saveShareType(3, true));
    ASSERT_TRUE(SaveUserInfo::saveShareType(4, true));
    // Type 2 was switched on just above, so this shows that a stored true can be taken back; its
    // getter is the one expected to be false below.
    ASSERT_TRUE(SaveUserInfo::saveShareType(2, false));
    ASSERT_TRUE(SaveUserInfo::saveShareType(9, true));  // unknown type: nothing stored
    ASSERT_TRUE(SaveUserInfo::saveVerRes("1.0.12"));
    ASSERT_TRUE(SaveUserInfo::saveServerID(3));
    ASSERT_TRUE(SaveUserInfo::saveServerName("夜店一区"));
    ASSERT_TRUE(SaveUserInfo::saveHeadName(1001, "head_1001_3.png"));

    restart();
    EXPECT_EQ(SaveUserInfo::loadUser(), "player01");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "s3cret&<\"'");
    EXPECT_EQ(SaveUserInfo::loadOwnerPartyId(), 777);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex("u1001"), 7);
    EXPECT_EQ(SaveUserInfo::getGuideState(1001), 101);
    EXPECT_EQ(SaveUserInfo::loadBySEC(1001), 1);
    EXPECT_EQ(SaveUserInfo::loadByDrink(1001), 1);
    EXPECT_EQ(SaveUserInfo::loadByEffect(1001), 1);
    EXPECT_EQ(SaveUserInfo::loadByFriendLogin(1001), 1);
    EXPECT_TRUE(SaveUserInfo::getSinaWB());
    EXPECT_FALSE(SaveUserInfo::getTXWB());
    EXPECT_TRUE(SaveUserInfo::getQQSpace());
    EXPECT_TRUE(SaveUserInfo::getWX());
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "1.0.12");
    EXPECT_EQ(SaveUserInfo::loadServerID(), 3);
    EXPECT_EQ(SaveUserInfo::loadServerName(), "夜店一区");
    EXPECT_EQ(SaveUserInfo::loadHeadName(1001), "head_1001_3.png");
    // The keys are the ones other parts of the game and earlier installs know.
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("u"), "player01");
    // The user id already begins with "u", so the prefix "gid" and "u1001" make "gidu1001"; the
    // guide state uses the bare number instead.
    EXPECT_EQ(ud->getIntegerForKey("gidu1001"), 7);
    EXPECT_EQ(ud->getIntegerForKey("guide1001"), 101);
    EXPECT_EQ(ud->getStringForKey("head_1001"), "head_1001_3.png");
    EXPECT_EQ(ud->getIntegerForKey("pid"), 777);
    EXPECT_TRUE(ud->getBoolForKey("sinawb"));
}

// Account, server and party id are common to the device, while hints, guide progress and head
// pictures carry the player in their key.
TEST_F(SaveUserInfoTest, TwoPlayersKeepTheirOwnValuesAndShareTheRest) {
    SaveUserInfo::saveUserAndPassword("shared", "pw");
    SaveUserInfo::saveServerID(5);
    SaveUserInfo::saveOwnerPartyId(9);
    login(1);
    SettingLogic::create()->setDrinkHint(false);
    // The forms without an id store for the player logged in at that moment, here player 1.
    SaveUserInfo::saveGuideIndex(13);
    SaveUserInfo::setGuideState(101);
    SaveUserInfo::saveHeadName(1, "head_1_a.png");

    restart();
    login(2);
    // Player 2 has no key of its own, so the hint is on although player 1 turned it off.
    EXPECT_TRUE(SettingLogic::create()->getDrinkHint());
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 0);
    EXPECT_EQ(SaveUserInfo::getGuideState(), 0);
    EXPECT_EQ(SaveUserInfo::loadHeadName(2), "");
    EXPECT_EQ(SaveUserInfo::loadUser(), "shared");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "pw");
    EXPECT_EQ(SaveUserInfo::loadServerID(), 5);
    EXPECT_EQ(SaveUserInfo::loadOwnerPartyId(), 9);
    // There is no restart here: the login alone must replace player 2's switches in memory with
    // the stored ones of player 1.
    login(1);
    EXPECT_FALSE(SettingLogic::create()->getDrinkHint());
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 13);
    EXPECT_EQ(SaveUserInfo::getGuideState(), 101);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("drink1"), 1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gidu1"), 13);
    EXPECT_EQ(SaveUserInfo::loadHeadName(1), "head_1_a.png");
}

TEST_F(SaveUserInfoTest, PasswordLivesOnlyInTheProtectedStore) {
    // Capturing starts before the save, so that a line logged while saving is seen as well.
    testsupport::LogCapture log;
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("player01", "Hunter2-pw"));
    EXPECT_EQ(fileText(UserDefault::getInstance()->getFilePath()).find("Hunter2-pw"), std::string::npos);
    // Finding the password here also shows that the search above would have noticed it in the
    // other file.
    EXPECT_NE(fileText(engine::SecureStore::getInstance()->getFilePath()).find("Hunter2-pw"), std::string::npos);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("p"), "");
    EXPECT_FALSE(log.contains("Hunter2-pw"));
}

TEST_F(SaveUserInfoTest, AnOldPlainPasswordIsMovedToTheProtectedStore) {
    testsupport::LogCapture log;
    // What an earlier install left behind.
    UserDefault::getInstance()->setStringForKey("u", "old");
    UserDefault::getInstance()->setStringForKey("p", "plain-old-pw");
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    restart();

    EXPECT_EQ(SaveUserInfo::loadUser(), "old");
    // Loading is what performs the move: it returns the old password, and after the restart only
    // the protected store has it.
    EXPECT_EQ(SaveUserInfo::loadPassword(), "plain-old-pw");
    restart();
    EXPECT_EQ(fileText(UserDefault::getInstance()->getFilePath()).find("plain-old-pw"), std::string::npos);
    EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("p"), "plain-old-pw");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "plain-old-pw");

    // A password already in the protected store is the newer one; the plain leftover only goes away.
    UserDefault::getInstance()->setStringForKey("p", "stale");
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    restart();
    EXPECT_EQ(SaveUserInfo::loadPassword(), "plain-old-pw");
    // The second restart proves that the leftover was removed on disk and not just in memory.
    restart();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("p"), "");
    EXPECT_FALSE(log.contains("plain-old-pw") || log.contains("stale"));
}

// While the protected store cannot be read, the plain leftover is not taken for the password: the newer
// one it holds comes back once it can be read.
TEST_F(SaveUserInfoTest, AnUnreadableProtectedStoreKeepsItsNewerPassword) {
    // Puts different passwords into the two stores, so the value returned tells which one was
    // read.
    engine::SecureStore::getInstance()->setStringForKey("p", "newer-pw");
    ASSERT_TRUE(engine::SecureStore::getInstance()->flush());
    UserDefault::getInstance()->setStringForKey("p", "stale-pw");
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    const std::string path = engine::SecureStore::getInstance()->getFilePath();
    restart();

    const std::string away = path + ".away";
    ASSERT_EQ(std::rename(path.c_str(), away.c_str()), 0);
    // A directory at the file's path makes reading fail although the path exists. Merely removing
    // the file would look like an empty store, and then the leftover would be moved as in the test
    // before.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectories(path));
    // Returning the stale password or moving it now would let it win over the newer one, so the
    // answer is empty and the leftover stays.
    EXPECT_EQ(SaveUserInfo::loadPassword(), "");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("p"), "stale-pw") << "the leftover waits";

    // The path now names a directory, so rmdir steps in if removeFile does not remove it.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(path) || ::rmdir(path.c_str()) == 0);
    ASSERT_EQ(std::rename(away.c_str(), path.c_str()), 0);
    // There is no restart in between, so a failed read must not be remembered as an empty store.
    EXPECT_EQ(SaveUserInfo::loadPassword(), "newer-pw");
    restart();
    EXPECT_EQ(SaveUserInfo::loadPassword(), "newer-pw");
    // With the protected store readable again, the load has settled which password counts, and the
    // leftover is gone for good.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("p"), "");
}
