// The game's own saved records as the platform's binary serializer knows them, to check both ways
// that what we write is what it reads:
//     mono Linkyard.exe write FILE    writes the pet yard sample store (testdata/pet_yard.json)
//     mono Linkyard.exe verify FILE   reads FILE and compares it with that sample
// Build: mcs -out:Linkyard.exe GameRecords.cs (the assembly must be called Linkyard, version 1.0.0.0).

using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

namespace Packs.DataManager.BaseDataStorage {
    [Serializable]
    public class DataDict {
        public Dictionary<string, object> _dict = new Dictionary<string, object>();
    }
}

namespace Packs.Pet {
    [Serializable]
    public class PetAliveData {
        public float AwakeTimeRemain;
    }
}

namespace Packs.LocalNotification {
    [Serializable]
    public class SessionData {
        public DateTime time;
        public TimeSpan length;
    }
}

namespace Linkyard.GameRecords {
    using Packs.DataManager.BaseDataStorage;
    using Packs.LocalNotification;
    using Packs.Pet;

    public static class Program {
        static DateTime Local(int hour, int minute) { return new DateTime(2026, 3, 14, hour, minute, 0, DateTimeKind.Local); }

        static DataDict PetYard() {
            var d = new DataDict()._dict;
            d["Heart"] = 1520.5;
            d["LastTimePlay"] = Local(9, 0);
            d["OwnedEggEggRare"] = true;
            d["OwnedTimeEggRare"] = Local(8, 10);
            d["OwnedFoodApple"] = 3;
            d["PetAliveDataCat"] = new List<PetAliveData> {
                new PetAliveData { AwakeTimeRemain = 30f }, new PetAliveData { AwakeTimeRemain = -0.25f } };
            d["Sessions"] = new List<SessionData> {
                new SessionData { time = Local(12, 30), length = TimeSpan.FromMinutes(3) },
                new SessionData { time = Local(8, 50), length = new TimeSpan(0, 0, 41, 10, 500) } };
            d["TotalOfflineTime"] = TimeSpan.FromHours(3);
            var store = new DataDict();
            store._dict = d;
            return store;
        }

        static void Check(bool ok, string what) {
            if (!ok) throw new Exception(what);
        }

        static void Verify(Dictionary<string, object> read) {
            var expected = PetYard()._dict;
            Check(read.Count == expected.Count, read.Count + " entries, not " + expected.Count);
            foreach (var key in new[] { "Heart", "OwnedEggEggRare", "OwnedFoodApple", "TotalOfflineTime" })
                Check(read[key].Equals(expected[key]), key + ": " + read[key] + " against " + expected[key]);
            foreach (var key in new[] { "LastTimePlay", "OwnedTimeEggRare" }) {
                var x = (DateTime)read[key];
                var y = (DateTime)expected[key];
                Check(x.Ticks == y.Ticks && x.Kind == y.Kind, key + ": " + x.Ticks + " " + x.Kind);
            }
            var pets = (List<PetAliveData>)read["PetAliveDataCat"];
            var wantPets = (List<PetAliveData>)expected["PetAliveDataCat"];
            Check(pets.Count == wantPets.Count, "pet count " + pets.Count);
            for (int i = 0; i < pets.Count; ++i)
                Check(pets[i].AwakeTimeRemain == wantPets[i].AwakeTimeRemain, "pet " + i + ": " + pets[i].AwakeTimeRemain);
            var sessions = (List<SessionData>)read["Sessions"];
            var wantSessions = (List<SessionData>)expected["Sessions"];
            Check(sessions.Count == wantSessions.Count, "session count " + sessions.Count);
            for (int i = 0; i < sessions.Count; ++i) {
                Check(sessions[i].time.Ticks == wantSessions[i].time.Ticks && sessions[i].time.Kind == DateTimeKind.Local,
                      "session " + i + " time " + sessions[i].time.Ticks);
                Check(sessions[i].length == wantSessions[i].length, "session " + i + " length " + sessions[i].length);
            }
        }

        public static int Main(string[] args) {
            try {
                if (args.Length == 2 && args[0] == "write") {
                    using (var file = File.Create(args[1])) new BinaryFormatter().Serialize(file, PetYard());
                    return 0;
                }
                if (args.Length == 2 && args[0] == "verify") {
                    using (var file = File.OpenRead(args[1])) Verify(((DataDict)new BinaryFormatter().Deserialize(file))._dict);
                    Console.WriteLine("the pet yard store reads as written");
                    return 0;
                }
            } catch (Exception e) {
                Console.Error.WriteLine(args[0] + " failed: " + e);
                return 1;
            }
            Console.Error.WriteLine("usage: Linkyard.exe write FILE | verify FILE");
            return 2;
        }
    }
}
