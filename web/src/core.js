// The core, compiled to WebAssembly: one call, a request object in and the answer out.
import createHelvarinCore from 'helvarin-core';

export async function startCore() {
  const module = await createHelvarinCore();
  const call = module.cwrap('helvarin_page_call', 'string', ['string']);
  const ask = (request) => {
    const answer = JSON.parse(call(JSON.stringify(request)));
    if (answer && answer.refused) throw new Error(answer.refused);
    return answer;
  };
  // what the user opens, for the core to read as a file
  ask.writeFile = (path, bytes) => module.FS.writeFile(path, bytes);
  return ask;
}
