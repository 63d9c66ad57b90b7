#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/server/ResponseState.h"
#include "game/server/records/DReqGameResult.h"
#include "platform/base/Json.h"
#include "platform/scene/Async.h"

namespace Engine {
class ReservedFile;
}

/// The finished runs that the server has not acknowledged yet, one for each account that plays on this computer. A run
/// is kept from the moment it ends, since its result screen opens a moment later, and a kill, a crash or a quit in that
/// moment would otherwise lose a clear or a score that the player has seen, with its coins. It is kept in two files,
/// each of which took its room before the run (`Engine::ReservedFile`), so a disk that filled meanwhile cannot lose it,
/// and neither can one file that is damaged or lost. Where both are, while the preferences knew of a run that waited or
/// was under way, the title tells the player that the last run could not be counted.
///
/// The result screen sends its own run, as often as the player asks. What an earlier launch left behind goes once, at
/// the next start on the account that played it. The server tells a finish sent again the same outcome, and holds its
/// play log to the run's own length, not to when it arrives, so a finish sent at a later start is paid once.
class KeptFinish {
public:
    /// This launch's, in the data folder. It is first read at the start, before any run of this launch ends.
    static KeptFinish& instance();

    /// Kept in `file` and in a copy beside it, or in memory alone without a file.
    explicit KeptFinish(std::optional<std::filesystem::path> file);
    KeptFinish(const KeptFinish&) = delete;
    KeptFinish& operator=(const KeptFinish&) = delete;
    ~KeptFinish();

    /// Makes the files' room before a run that may fill the disk, where the start could not, and more of it before an
    /// endless run, whose log grows with its length. From now until the server has answered, a run waits.
    void Prepare(bool endless = false);
    /// Takes the place of what the account had kept, and returns once it is saved, or has failed to be.
    void Keep(const DReqGameResult& play, const std::string& account);
    std::optional<DReqGameResult> Kept(const std::string& account) const;
    /// Whether a run of the account waits for the server and is saved where neither a kill nor a full disk loses it,
    /// so that it counts once there is room again: in one file at least.
    bool IsSafe(const std::string& account) const;
    /// Forgets the run if it is kept, whichever account kept it.
    void Forget(const DReqGameResult& play);
    /// Whether the server has judged a finish that met this state, be it paid or refused: the same finish would meet
    /// the same again.
    static bool IsAnswered(ResponseState state);

    /// Quietly sends the run that an earlier launch left behind for the account, the first time in this launch that it
    /// is asked, and forgets it once the server has judged it. After a fault it waits for the next start. The account
    /// must be signed in.
    Engine::Routine Resend(std::string account);

private:
    /// Makes or opens the files, where they have not been yet, and takes in what they hold.
    void Open();
    void Save(Engine::Json changed);
    /// Whether both files hold what is kept, as they were last saved.
    bool AreBothUpToDate() const;

    std::optional<std::filesystem::path> path;
    /// The file and its copy, each the other's stand-in.
    std::array<std::unique_ptr<Engine::ReservedFile>, 2> files;
    /// What each file held when it was opened: the number of its save, none for a file that held nothing readable.
    std::array<std::optional<uint64_t>, 2> foundSaves;
    /// Counts the saves, so that the later of the two files is known.
    uint64_t saves = 0;
    /// Leads from an account to its run.
    Engine::Json record = Engine::Json::object();
    /// Whether a file holds `record` as it stands, or there is no file to hold it.
    bool isSaved = true;
    /// The accounts whose run an earlier launch left, and which this launch has not sent.
    std::set<std::string> leftBehind;
};
