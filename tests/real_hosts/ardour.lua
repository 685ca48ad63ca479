-- The steps of ./ardour, each run in a process of its own. Arguments: STEP SESSION_FOLDER

local step, folder = arg[1], arg[2]
local api = ARDOUR.LuaAPI
local RATE = 48000
local LENGTH = 2 * RATE
local PLAIN_WAV = "75969a1c-3133-4694-864b-a1fa50e43348" -- the export preset that does not normalise
local AUTOMATABLE = 235
local CUTOFF = 777

local function save()
    assert(Session:save_state("", false, false, false, false, false) == 0, "cannot save")
end

local function open_instrument()
    assert(load_session(folder, "session"), "cannot open the session")
    local insert = Session:route_by_name("Synth"):nth_plugin(0):to_insert()
    assert(not insert:isnil(), "the plug-in did not load")
    return insert
end

-- Ardour lists only the parameters that it can automate. Returns their places by name.
local function automatable(insert)
    local plugin, places = insert:plugin(0), {}
    assert(plugin:parameter_count() == AUTOMATABLE, plugin:parameter_count() .. " parameters")
    for place = 0, AUTOMATABLE - 1 do places[plugin:parameter_label(place)] = place end
    return places
end

-- A4 from 0.5 s to 1.5 s. Bouncing the empty track is how a script gets a MIDI region.
local function add_note(track)
    local region = track:bounce_range(0, LENGTH, ARDOUR.InterThreadInfo(), api.nil_proc(), false, "note")
    track:playlist():add_region(region, Temporal.timepos_t(0), 1, false)
    local model = region:to_midiregion():midi_source(0):model()
    local edit = model:new_note_diff_command("note")
    edit:add(api.new_noteptr(0, Temporal.Beats(1, 0), Temporal.Beats(2, 0), 69, 100))
    model:apply_diff_command_as_commit(Session, edit)
end

local steps = {}

function steps.create()
    assert(create_session(folder, "session", RATE), "cannot create the session")
    local info = api.new_plugin_info("Tavrin", ARDOUR.PluginType.VST3)
    assert(not info:isnil() and info:is_instrument(), "Ardour lists no such instrument")
    add_note(Session:new_midi_track(
        ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1), ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2),
        true, info, nil, nil, 1, "Synth", ARDOUR.PresentationInfo.max_order,
        ARDOUR.TrackMode.Normal, false, false):front())
    save()
end

function steps.render()
    local insert = open_instrument()
    local export = Session:simple_export()
    export:set_name("render")
    export:set_folder(folder .. "/export")
    export:set_range(0, LENGTH)
    assert(export:set_preset(PLAIN_WAV) and export:check_outputs() and export:run_export(), "cannot export")

    assert(api.set_plugin_insert_param(insert, automatable(insert).Cutoff, CUTOFF), "cannot set the cutoff")
    sleep(1) -- Ardour hands a change to the plug-in with its next block
    save()
end

function steps.verify()
    local insert = open_instrument()
    local cutoff = api.get_plugin_insert_param(insert, automatable(insert).Cutoff, false)
    assert(math.abs(cutoff - CUTOFF) < 0.1, "the cutoff came back as " .. cutoff)
end

steps[step]()
collectgarbage() -- lets go of the plug-in, so that closing the session really destroys it
close_session()
